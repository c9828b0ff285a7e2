"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { EnvelopeError, openEnvelope, readDeviceRecord } = require("../functions/src/envelope");
const { deviceRecord, openssl, seal } = require("./support");

const PHRASE = "0123456789abcdef0123456789ABCDEF";

test("an envelope made by the openssl command line opens to the same bytes", () => {
  for (const text of ['{"deviceId":"a"}', "x", "0123456789abcdef", "Grüße, 飛行機 ✈"]) {
    assert.equal(openEnvelope(openssl(text, PHRASE), PHRASE), text);
  }
});

test("the game's envelope is what openssl reads, one padding block for 32 bytes", () => {
  const text = "0123456789abcdef0123456789abcdef";
  const envelope = seal(text, PHRASE);
  assert.equal(envelope.length, 88);
  assert.equal(openssl(envelope, PHRASE, { decrypt: true }), text);
});

test("a malformed envelope or a wrong pass phrase is refused with a reason", () => {
  const good = seal("{}", PHRASE);
  const body = Buffer.from(good, "base64");
  const cases = [
    [undefined, /non-empty text/],
    [42, /non-empty text/],
    ["", /non-empty text/],
    ["not base64!", /Base64/],
    ["QUJD", /salted AES-256-CBC layout/],
    [Buffer.concat([Buffer.from("Unsalted"), body.subarray(8)]).toString("base64"), /salted AES-256-CBC layout/],
    [body.subarray(0, body.length - 1).toString("base64"), /salted AES-256-CBC layout/],
    ["A".repeat(8196), /too long/],
    [seal("{}", "another pass phrase, 32 chars...."), /wrong pass phrase/],
  ];
  for (const [input, reason] of cases) {
    assert.throws(() => openEnvelope(input, PHRASE), (e) => e instanceof EnvelopeError && reason.test(e.message),
      `input ${String(input).slice(0, 40)}`);
  }
});

test("the device record must be a JSON object with seven text fields", () => {
  const record = deviceRecord({ wave: "12", extra: "ignored" });
  const read = readDeviceRecord(seal(JSON.stringify(record), PHRASE), PHRASE);
  assert.equal(read.wave, "12");
  assert.equal(read.extra, undefined);

  const cases = [
    ["not json", /not JSON/],
    ["[1,2]", /not a JSON object/],
    ["null", /not a JSON object/],
    [JSON.stringify({ ...deviceRecord(), wave: 12 }), /lacks the text fields: wave/],
    [JSON.stringify({ deviceId: "a" }), /deviceModel, deviceName, deviceType, wave, accessToken, macAddress/],
  ];
  for (const [plain, reason] of cases) {
    assert.throws(() => readDeviceRecord(seal(plain, PHRASE), PHRASE),
      (e) => e instanceof EnvelopeError && reason.test(e.message), plain);
  }
});
