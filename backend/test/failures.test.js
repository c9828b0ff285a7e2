"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { answering } = require("../functions/src/failures");
const { functionsPackage } = require("./support");

const { HttpsError } = functionsPackage("firebase-functions/v2/https");

test("a failure reaches the caller as a refusal or outage with a reason, and internals never", async () => {
  const cases = [
    // thrown, code and message of the answer
    [new HttpsError("unauthenticated", "log in again"), "unauthenticated", /^log in again$/],
    [Object.assign(new Error("10 ABORTED: Transaction lock timeout."), { code: 10 }), "aborted", /try again$/],
    [Object.assign(new Error("8 RESOURCE_EXHAUSTED: Quota exceeded."), { code: 8 }), "resource-exhausted", /try again later$/],
    [Object.assign(new Error("14 UNAVAILABLE: No connection established"), { code: 14 }), "unavailable", /try again later$/],
    [new Error("ENOENT: /srv/functions/secret.json"), "internal", /^the backend could not answer this call; try again later$/],
    [new TypeError("Cannot read properties of undefined (reading 'coins')"), "internal", /^the backend could not answer/],
    ["a thrown text", "internal", /^the backend could not answer/],
  ];
  for (const [thrown, code, message] of cases) {
    const handler = answering("test", async () => { throw thrown; });
    await assert.rejects(handler(), (error) => error instanceof HttpsError && error.code === code
      && message.test(error.message) && error.details === undefined, String(thrown));
  }
  assert.equal(await answering("test", async (a, b) => a + b)(2, 3), 5);
});
