"use strict";

const assert = require("node:assert/strict");
const { beforeEach, test } = require("node:test");
const {
  accountDocuments, call, callWith, clearFirestore, config, envelopeOf, from, loggedIn,
} = require("./support");

beforeEach(clearFirestore);

// Sends the request and expects 429 with the reason; the stored accounts must be exactly as before.
async function assertLimited(name, data, headers, reason) {
  const before = await accountDocuments();
  const { status, body } = await call(name, data, headers);
  assert.equal(status, 429, JSON.stringify(body));
  assert.equal(body.error.status, "RESOURCE_EXHAUSTED");
  assert.match(body.error.message, reason);
  assert.match(body.error.message, /try again in \d+ s$/);
  assert.ok(body.error.details.retryAfterSeconds > 0);
  assert.deepEqual(await accountDocuments(), before);
}

test("new accounts per client address are capped, whatever the caller forges before the proxy's entry", async () => {
  const cap = config.accountsPerAddressPerHour;
  // The proxy appends the true address last; what a caller writes before it does not count.
  const sameAddress = (i) => from(`198.51.100.${i}, 203.0.113.7`);
  for (let i = 0; i < cap; ++i) await loggedIn(`device-${i}`, sameAddress(i));
  await assertLimited("login", envelopeOf({ deviceId: "one-too-many" }), sameAddress(99), /too many new accounts from this address/);
  assert.equal((await accountDocuments()).length, cap);

  // An existing account still logs in from there, and another address still creates one.
  await loggedIn("device-0", sameAddress(0));
  await loggedIn("elsewhere", from("203.0.113.8"));
  // One IPv6 subscriber holds a whole /64: its addresses share one cap.
  for (let i = 1; i <= cap; ++i) await loggedIn(`v6-${i}`, from(`2001:db8:1:2::${i}`));
  await assertLimited("login", envelopeOf({ deviceId: "v6-more" }), from("2001:db8:1:2:ffff::1"), /new accounts/);
});

test("calls of one account per minute are capped, and other accounts are not slowed", async () => {
  const player = await loggedIn("device-1");
  const other = await loggedIn("device-2");
  await callWith("rewardPlayer", player);
  for (let i = 2; i < config.callsPerAccountPerMinute; ++i) await callWith("getReward", player);
  for (const name of ["getReward", "rewardPlayer", "updateCurrency", "login"]) {
    await assertLimited(name, envelopeOf({ ...player, wave: "1" }), {}, /too many calls for this account/);
  }
  assert.equal((await callWith("updateCurrency", { ...other, wave: "1" })).rewardedCoins, 10);
});

test("calls that need no account are capped per client address", async () => {
  const requests = [["getMessions", envelopeOf({ wave: "1" })], ["getRemoteSettings", null]];
  for (let i = 0; i < config.callsPerAddressPerMinute; ++i) {
    const [name, data] = requests[i % 2];
    assert.equal((await call(name, data, from("203.0.113.7"))).status, 200);
  }
  for (const [name, data] of requests) {
    await assertLimited(name, data, from("198.51.100.1, 203.0.113.7"), /too many calls from this address/);
  }
  assert.equal((await call("getRemoteSettings", null, from("203.0.113.8"))).status, 200);
});
