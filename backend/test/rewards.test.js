"use strict";

const assert = require("node:assert/strict");
const { beforeEach, test } = require("node:test");
const { callWith, clearFirestore, loggedIn, setAccountInteger } = require("./support");

beforeEach(clearFirestore);

test("each wave pays once, and only when it beats the best wave so far", async () => {
  const player = await loggedIn();
  // Played for an hour: the pace of play believes every wave below.
  await setAccountInteger(player.deviceId, "createdAt", Date.now() - 3600 * 1000);
  const steps = [
    // wave, totalCoins, rewardedCoins (10 a call that beats the best wave, plus 50 at wave 5 and 100 at wave 10)
    ["3", 10, 10, 3],
    ["3", 10, 0, 3],
    ["2", 10, 0, 3],
    ["0", 10, 0, 3],
    ["4", 20, 10, 4],
    ["9", 80, 60, 9],
    ["7", 80, 0, 9],
    ["10", 190, 110, 10],
    ["13", 200, 10, 13],
  ];
  for (const [wave, totalCoins, rewardedCoins, bestWave] of steps) {
    const result = await callWith("updateCurrency", { ...player, wave });
    assert.deepEqual(result, { success: true, totalCoins, rewardedCoins, bestWave }, `wave ${wave}`);
  }
  assert.equal((await callWith("login", { deviceId: player.deviceId })).coins, 200);
});

test("a wave sent many times at once pays once", async () => {
  const player = await loggedIn();
  const results = await Promise.all(Array.from({ length: 5 }, () => callWith("updateCurrency", { ...player, wave: "1" })));
  assert.deepEqual(results.map((r) => r.rewardedCoins).sort(), [0, 0, 0, 0, 10]);
  assert.equal((await callWith("updateCurrency", { ...player, wave: "1" })).totalCoins, 10);
});

test("a reward video pays once per cool-down", async () => {
  const player = await loggedIn();
  assert.deepEqual(await callWith("getReward", player), { success: true, dailyReward: 50, nextRewardDate: 0 });

  assert.deepEqual(await callWith("rewardPlayer", player), { success: true, currency: 50, nextRewardDate: 300 });
  const refused = await callWith("rewardPlayer", player);
  assert.equal(refused.success, false);
  assert.equal(refused.currency, 50);
  assert.ok(refused.nextRewardDate > 290 && refused.nextRewardDate <= 300, `${refused.nextRewardDate}`);
  assert.match(refused.message, /not available yet/);
  assert.ok((await callWith("getReward", player)).nextRewardDate > 290);

  await setAccountInteger(player.deviceId, "nextAdRewardAt", Date.now() - 1000);
  assert.deepEqual(await callWith("getReward", player), { success: true, dailyReward: 50, nextRewardDate: 0 });
  assert.deepEqual(await callWith("rewardPlayer", player), { success: true, currency: 100, nextRewardDate: 300 });
});

test("reward videos claimed at once pay once", async () => {
  const player = await loggedIn();
  const results = await Promise.all(Array.from({ length: 5 }, () => callWith("rewardPlayer", player)));
  assert.equal(results.filter((r) => r.success).length, 1);
  assert.ok(results.every((r) => r.currency === 50));
});
