"use strict";

const assert = require("node:assert/strict");
const { beforeEach, test } = require("node:test");
const { accountDocuments, call, callWith, clearFirestore, envelopeOf, loggedIn, seal } = require("./support");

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

test("device ids and texts outside the safe form are refused before any account is touched", async () => {
  const player = await loggedIn("device-1");
  const ids = [
    "x\ud800y", // a lone surrogate, which Firestore stores as U+FFFD
    "x\ufffdy", // the document that lone surrogate would have named
    "\udc00",
    "é-device",
    "device 1",
    "-device",
    ".",
    "..",
    "a".repeat(129),
  ];
  const texts = [
    { deviceName: "phone\ud800" },
    { deviceModel: "\udfff model" },
    { macAddress: "02-00\ud83d" },
    { deviceName: "n".repeat(257) },
  ];
  const requests = FUNCTIONS.flatMap((name) => [
    ...ids.map((deviceId) => ({ name, data: envelopeOf({ ...player, deviceId, wave: "1" }), message: /no usable deviceId/ })),
    ...texts.map((fields) => ({ name, data: envelopeOf({ ...player, ...fields, wave: "1" }), message: /must be well-formed/ })),
  ]);
  await assertRefusedWithoutChange(requests, 400, "INVALID_ARGUMENT");

  // Ids of the platforms' own shapes are accepted.
  for (const deviceId of ["a".repeat(128), "3F2504E0-4F89-11D3-9A0C-0305E82C3301", "9774d56d682e549c", "id_1.2:3"]) {
    assert.equal((await callWith("getMessions", { deviceId, wave: "1" })).success, true, deviceId);
  }
});

test("a call refused inside its transaction leaves no lock behind", async () => {
  const player = await loggedIn("device-1");
  await callWith("updateCurrency", { ...player, wave: "999999" });
  const refusals = [
    [{ ...player, deviceId: `${player.deviceId}\ud800`, wave: "1" }, 400], // once answered 500, holding a lock
    [{ ...player, accessToken: "f".repeat(64), wave: "1" }, 401], // after reading the account
    [{ ...player, wave: "999999" }, 429], // after reading it and its rate limit
  ];
  for (const [fields, status] of refusals) {
    assert.equal((await call("updateCurrency", envelopeOf(fields))).status, status);
    // A lock left held would keep the next transaction on the account waiting until it failed.
    assert.equal((await callWith("getReward", player)).success, true);
  }
});

test("calls racing on one account all answer, and each reward is paid once", async () => {
  const player = await loggedIn("device-1");
  const answers = await Promise.all(Array.from({ length: 12 }, (_, i) =>
    call(i % 2 ? "rewardPlayer" : "updateCurrency", envelopeOf({ ...player, wave: "1" }))));
  for (const { status, body } of answers) {
    // A race lost on every retry is a 409 to try again, never a 500.
    assert.ok(status === 200 || (status === 409 && body.error.status === "ABORTED"), JSON.stringify(body));
  }
  const answered = (name) => answers.some(({ status }, i) => status === 200 && (i % 2 ? "rewardPlayer" : "updateCurrency") === name);
  const expected = (answered("rewardPlayer") ? 50 : 0) + (answered("updateCurrency") ? 10 : 0);
  assert.equal((await callWith("login", { deviceId: player.deviceId })).coins, expected);
});

test("the callables grant no other origin", async () => {
  const origin = "https://evil.example";
  const answer = await call("login", envelopeOf({ deviceId: "device-1" }), { Origin: origin });
  assert.equal(answer.status, 200);
  assert.equal(answer.headers.get("access-control-allow-origin"), null);
  const preflight = await fetch(`${process.env.BACKEND_URL}/login`, {
    method: "OPTIONS",
    headers: { Origin: origin, "Access-Control-Request-Method": "POST" },
  });
  assert.equal(preflight.headers.get("access-control-allow-origin"), null);
});
