"use strict";

const assert = require("node:assert/strict");
const { beforeEach, test } = require("node:test");
const { call, callWith, clearFirestore, config, deviceRecord, envelopeOf, openssl } = require("./support");

beforeEach(clearFirestore);

test("login creates the account and answers every field the game reads", async () => {
  const result = await callWith("login", { deviceId: "device-1" });
  assert.equal(result.success, true);
  assert.match(result.accessToken, /^[0-9a-f]{64}$/);
  assert.equal(result.coins, 0);
  assert.equal(result.exchangeRate, "100 COINS = 1 <b>CREDIT</b> & \"more\"");
  assert.equal(result.homeLink, config.homeLink);
  assert.match(result.invitationLink, /^https:\/\/example\.com\/join\?src=game&invite=[0-9a-f]{10}$/);
  assert.equal(result.interstitialAdChance, 12.5);
});

test("each login replaces the token and keeps the account", async () => {
  const first = await callWith("login", { deviceId: "device-1" });
  await callWith("updateCurrency", { deviceId: "device-1", accessToken: first.accessToken, wave: "1" });
  const second = await callWith("login", { deviceId: "device-1" });
  assert.notEqual(second.accessToken, first.accessToken);
  assert.equal(second.coins, 10);
  assert.equal(second.invitationLink, first.invitationLink);

  const stale = await call("getReward", envelopeOf({ accessToken: first.accessToken }));
  assert.equal(stale.status, 401);
  assert.equal((await callWith("getReward", { accessToken: second.accessToken })).success, true);
});

test("an envelope from the openssl command line is read by the backend", async () => {
  const record = deviceRecord({ deviceId: "device-openssl" });
  const { status, body } = await call("login", openssl(JSON.stringify(record), config.passPhrase));
  assert.equal(status, 200);
  assert.equal(body.result.success, true);
});
