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
  assert.deepEqual([config.waveMaxStep, config.waveMinSeconds, config.trustedProxies], [5, 20, 1]);
  assert.deepEqual([config.notificationTime, config.updateVersion, config.updateSkip], [36000, 0, false]);
  assert.throws(() => readConfig({}), /REWARD_PASS_PHRASE is not set/);
});

test("links are https, or plain http only to this machine", () => {
  for (const link of ["https://example.com/r", "http://127.0.0.1:5001/r", "http://127.1.2.3/r", "http://localhost:8/r", "http://[::1]:5001/r"]) {
    assert.equal(readConfig({ REWARD_PASS_PHRASE: PHRASE, HOME_LINK: link, INVITATION_LINK: link }).homeLink, link);
  }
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
    ["HOME_LINK", "http://example.com/redeem"],
    ["HOME_LINK", "http://10.0.0.1/redeem"],
    ["HOME_LINK", "http://127.0.0.1.example.com/redeem"],
    ["INVITATION_LINK", "ftp://example.com/x"],
    ["INVITATION_LINK", "http://example.com/invite"],
    ["WAVE_MAX_STEP", "0"],
    ["WAVE_MIN_SECONDS", "0"],
    ["ACCOUNTS_PER_ADDRESS_PER_HOUR", "0"],
    ["CALLS_PER_ACCOUNT_PER_MINUTE", "many"],
    ["CALLS_PER_ADDRESS_PER_MINUTE", "-5"],
    ["TRUSTED_PROXIES", "11"],
    ["NOTIFICATION_TIME", "10h"],
    ["UPDATE_VERSION", "9007199254740992"],
    ["UPDATE_SKIP", "yes"],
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
