"use strict";

const assert = require("node:assert/strict");
const { beforeEach, test } = require("node:test");
const { accountDocuments, call, clearFirestore, envelopeOf, loggedIn, seal } = require("./support");

const FUNCTIONS = ["login", "updateCurrency", "getReward", "rewardPlayer", "getMessions"];

beforeEach(clearFirestore);

// Sends each {name, data, message} request and expects the error with that message; the stored
// accounts must be exactly as before, update times included.
async function assertRefusedWithoutChange(requests, status, errorStatus) {
  const before = await accountDocuments();
  for (const { name, data, message } of requests) {
    const response = await call(name, data);
    const label = `${name} ${message}: ${JSON.stringify(response.body)}`;
    assert.equal(response.status, status, label);
    assert.equal(response.body.error.status, errorStatus, label);
    assert.match(response.body.error.message, message, label);
  }
  assert.deepEqual(await accountDocuments(), before);
}

test("calls that touch an account need the device's current token", async () => {
  const player = await loggedIn("device-1");
  const other = await loggedIn("device-2");
  const records = [
    { deviceId: "device-1", accessToken: "" },
    { deviceId: "device-1", accessToken: "f".repeat(64) },
    { deviceId: "device-1", accessToken: other.accessToken },
    { deviceId: "device-1", accessToken: player.accessToken.toUpperCase() },
    { deviceId: "device-3", accessToken: player.accessToken },
  ];
  const requests = ["updateCurrency", "getReward", "rewardPlayer"].flatMap((name) =>
    records.map((fields) => ({ name, data: envelopeOf({ ...fields, wave: "5" }), message: /access token/ })));
  await assertRefusedWithoutChange(requests, 401, "UNAUTHENTICATED");
});

test("a malformed envelope or record is refused with the reason", async () => {
  await loggedIn("device-1");
  const cases = [
    ["not base64 %%", /^invalid request: .*not standard Base64/],
    [17, /non-empty text/],
    ["", /non-empty text/],
    ["U2FsdGVkX18AAAAAAAAAAA==", /salted AES-256-CBC layout/],
    [envelopeOf({ deviceId: "device-1" }, "a wrong pass phrase of 32 chars!"), /wrong pass phrase/],
    [seal("device-1"), /not JSON/],
    [seal(JSON.stringify({ deviceId: "device-1", wave: 3 })), /lacks the text fields/],
    [envelopeOf({ deviceId: "" }), /no usable deviceId/],
    [envelopeOf({ deviceId: "accounts/device-1" }), /no usable deviceId/],
    [envelopeOf({ deviceId: "__x__" }), /no usable deviceId/],
  ];
  const requests = FUNCTIONS.flatMap((name) => cases.map(([data, message]) => ({ name, data, message })));
  await assertRefusedWithoutChange(requests, 400, "INVALID_ARGUMENT");
});

test("a wave that is not a whole number is refused", async () => {
  const player = await loggedIn("device-1");
  const requests = ["updateCurrency", "getMessions"].flatMap((name) =>
    ["", "abc", "-1", "1.5", " 3", "1e3", "1234567890"].map((wave) =>
      ({ name, data: envelopeOf({ ...player, wave }), message: /wave must be a whole number/ })));
  await assertRefusedWithoutChange(requests, 400, "INVALID_ARGUMENT");
});
