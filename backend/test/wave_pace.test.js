"use strict";

const assert = require("node:assert/strict");
const { beforeEach, test } = require("node:test");
const {
  accountDocuments, call, callWith, clearFirestore, envelopeOf, from, loggedIn, setAccountInteger,
} = require("./support");

// The configured pace: one call raises the best wave by at most 5, and the best wave may pass 5 by
// one wave for every 20 s since the account was created.
const STEP = 5;

beforeEach(clearFirestore);

async function playedFor(player, seconds) {
  await setAccountInteger(player.deviceId, "createdAt", Date.now() - seconds * 1000);
}

// A claim the pace leaves no room for: 429 with the reason, and no account changed at all.
async function assertAheadOfPace(player, wave) {
  const before = await accountDocuments();
  const { status, body } = await call("updateCurrency", envelopeOf({ ...player, wave }));
  assert.equal(status, 429, JSON.stringify(body));
  assert.equal(body.error.status, "RESOURCE_EXHAUSTED");
  assert.match(body.error.message, /ahead of the time this account has played; the best wave \d+ can rise in \d+ s/);
  assert.deepEqual(await accountDocuments(), before);
}

test("a forged wave on a fresh account earns no more than an honest player could by then", async () => {
  const honest = await loggedIn("honest");
  let honestCoins = 0;
  for (let wave = 1; wave <= STEP; ++wave) {
    honestCoins = (await callWith("updateCurrency", { ...honest, wave: String(wave) })).totalCoins;
  }

  for (const [i, wave] of ["6", "100", "999999999"].entries()) {
    // Each from an address of its own: the tests' cap of new accounts per address is low.
    const forger = await loggedIn(`forger-${i}`, from(`192.0.2.${i + 1}`));
    const result = await callWith("updateCurrency", { ...forger, wave });
    assert.equal(result.bestWave, STEP, `wave ${wave}`);
    assert.ok(result.totalCoins <= honestCoins, `wave ${wave} earned ${result.totalCoins}, an honest player ${honestCoins}`);
    await assertAheadOfPace(forger, wave);
  }
});

test("a call raises the best wave by at most one step, and only missions within it pay", async () => {
  const player = await loggedIn();
  await playedFor(player, 3600);
  const steps = [
    // claimed wave, best wave believed, coins paid (10 a call, 50 at wave 5, 100 at wave 10)
    ["3", 3, 10],
    ["12", 8, 60],
    ["12", 12, 110],
    ["999999999", 17, 160],
    ["17", 17, 0],
  ];
  for (const [wave, bestWave, rewardedCoins] of steps) {
    const result = await callWith("updateCurrency", { ...player, wave });
    assert.deepEqual([result.bestWave, result.rewardedCoins], [bestWave, rewardedCoins], `wave ${wave}`);
  }
});

test("the best wave cannot outrun the time since the account was created", async () => {
  const player = await loggedIn();
  // 110 s played: the best wave may reach 5 + floor(110 / 20) = 10 (the few seconds of the test
  // itself do not reach the next 20 s).
  await playedFor(player, 110);
  assert.equal((await callWith("updateCurrency", { ...player, wave: "999999999" })).bestWave, 5);
  assert.equal((await callWith("updateCurrency", { ...player, wave: "999999999" })).bestWave, 10);
  await assertAheadOfPace(player, "11");

  await playedFor(player, 210);
  assert.equal((await callWith("updateCurrency", { ...player, wave: "999999999" })).bestWave, 15);
  // A replayed or lower wave still answers as always.
  assert.equal((await callWith("updateCurrency", { ...player, wave: "15" })).rewardedCoins, 0);
});
