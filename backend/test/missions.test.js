"use strict";

const assert = require("node:assert/strict");
const { beforeEach, test } = require("node:test");
const { callWith, clearFirestore, loggedIn } = require("./support");

beforeEach(clearFirestore);

test("the missions listed are the next goals above the wave", async () => {
  // Configured goals: waves 5, 10, 15 and 20, three to a list.
  const cases = [["0", [5, 10, 15]], ["4", [5, 10, 15]], ["5", [10, 15, 20]], ["7", [10, 15, 20]], ["15", [20]], ["20", []], ["999", []]];
  for (const [wave, goals] of cases) {
    const result = await callWith("getMessions", { wave });
    assert.equal(result.success, true);
    assert.deepEqual(result.missions.map((m) => m.amount), goals, `wave ${wave}`);
  }
});

test("a mission row carries its title, goal wave and reward text", async () => {
  const { missions } = await callWith("getMessions", { wave: "7" });
  assert.deepEqual(missions[0], { title: "Reach wave 10", amount: 10, reward: "100 COINS" });
});

test("missions are answered with or without a token", async () => {
  const player = await loggedIn();
  const withToken = await callWith("getMessions", { ...player, wave: "7" });
  const withoutToken = await callWith("getMessions", { deviceId: "never-logged-in", wave: "7" });
  assert.deepEqual(withToken, withoutToken);
});
