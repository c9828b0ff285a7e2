"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { ConfigError, readConfig, webOrigins } = require("../functions/src/config");

const PHRASE = "0123456789abcdef0123456789ABCDEF";

test("defaults fill every key but the pass phrase", () => {
  const config = readConfig({ REWARD_PASS_PHRASE: PHRASE });
  assert.equal(config.passPhrase, PHRASE);
  assert.equal(config.waveRewardCoins, 10);
  assert.equal(config.adRewardCooldownSeconds, 300);
  assert.equal(config.interstitialAdChance, 10);
  assert.deepEqual(config.missions[0], { wave: 5, coins: 50 });
  assert.throws(() => readConfig({}), /REWARD_PASS_PHRASE is not set/);
});

test("missions are read as wave:coins pairs and sorted by wave", () => {
  const config = readConfig({ REWARD_PASS_PHRASE: PHRASE, MISSIONS: " 20:5, 3:1 ,10:0" });
  assert.deepEqual(config.missions.map((m) => [m.wave, m.coins]), [[3, 1], [10, 0], [20, 5]]);
});

test("a bad value names its key", () => {
  const cases = [
    ["REWARD_PASS_PHRASE", "too short"],
    ["REWARD_PASS_PHRASE", "é123456789abcdef0123456789ABCDEF"],
    ["WAVE_REWARD_COINS", "-1"],
    ["AD_REWARD_COINS", "1.5"],
    ["AD_REWARD_COOLDOWN_SECONDS", "soon"],
    ["INTERSTITIAL_AD_CHANCE", "101"],
    ["INTERSTITIAL_AD_CHANCE", " "],
    ["HOME_LINK", "redeem"],
    ["INVITATION_LINK", "ftp://example.com/x"],
    ["MISSIONS", "5-50"],
    ["MISSIONS", "0:10"],
    ["MISSIONS", "5:1,5:2"],
    ["MISSIONS_PER_LIST", "0"],
  ];
  for (const [key, value] of cases) {
    assert.throws(() => readConfig({ REWARD_PASS_PHRASE: PHRASE, [key]: value }),
      (e) => e instanceof ConfigError && e.message.includes(key), `${key}=${value}`);
  }
});

test("web origins grant exact origins and any port where it is *", () => {
  assert.equal(webOrigins({}), false);
  const rule = webOrigins({ REWARD_WEB_ORIGINS: " https://Play.example.com , http://127.0.0.1:* " });
  assert.equal(rule[0], "https://play.example.com");
  const loopback = rule[1];
  for (const [origin, allowed] of [
    ["http://127.0.0.1:8300", true],
    ["http://127.0.0.1", true],
    ["http://127.0.0.10:8300", false],
    ["http://127x0x0x1:8300", false],
    ["https://127.0.0.1:8300", false],
    ["http://127.0.0.1:8300.evil.example", false],
  ]) {
    assert.equal(loopback.test(origin), allowed, origin);
  }
  for (const bad of ["play.example.com", "https://example.com/path", "ftp://example.com", "http://a:b"]) {
    assert.throws(() => webOrigins({ REWARD_WEB_ORIGINS: bad }), ConfigError, bad);
  }
});
