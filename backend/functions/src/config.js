"use strict";

// Every tunable value of the reward program, read from the environment. Locally tools/backend fills
// it from backend/emulator.env (demo values) and the caller's environment; a deployed project sets
// it in functions/.env.<project-id>. A value left unset takes the default below; the pass phrase
// has no default on purpose.

const DEFAULTS = Object.freeze({
  // Shared with the game: the 32-character ASCII pass phrase of the request envelope.
  REWARD_PASS_PHRASE: undefined,
  // Coins paid once for each wave that is higher than every wave rewarded before.
  WAVE_REWARD_COINS: "10",
  // Coins paid for one watched reward video.
  AD_REWARD_COINS: "50",
  // Seconds between two paid reward videos.
  AD_REWARD_COOLDOWN_SECONDS: "300",
  // Display text of the exchange rate, shown as received.
  EXCHANGE_RATE: "1000 COINS = 1 CREDIT",
  // The redeem page; the game appends "?token=<accessToken>".
  HOME_LINK: "http://127.0.0.1:5001/demo-squadron/us-central1/redeem",
  // The player's invitation link; the account's invitation code is added as "invite".
  INVITATION_LINK: "https://example.com/invite",
  // Percent chance (0 to 100) of an interstitial when a plane lands on a slot.
  INTERSTITIAL_AD_CHANCE: "10",
  // Server missions as "wave:coins" pairs: reaching the wave pays the coins once.
  MISSIONS: "5:50,10:100,20:200,30:300,50:500,75:750,100:1000,150:1500,200:2000",
  // Number of upcoming missions in one list.
  MISSIONS_PER_LIST: "3",
  // Mission title and reward texts; {wave} and {coins} are replaced.
  MISSION_TITLE: "Reach wave {wave}",
  MISSION_REWARD_TEXT: "{coins} COINS",
  // The web pages of the game allowed to call the functions from a browser, as origins separated
  // by commas ("https://play.example.com"); a port of "*" allows every port of that host
  // ("http://127.0.0.1:*"). None by default: only native clients call.
  REWARD_WEB_ORIGINS: "",
});

const PASS_PHRASE_LENGTH = 32;

class ConfigError extends Error {}

// The value of one key, or its default; an empty value counts as unset.
function rawValue(env, key) {
  const value = env[key];
  return value === undefined || value === "" ? DEFAULTS[key] : value;
}

function wholeNumber(env, key, min, max) {
  const text = rawValue(env, key);
  if (!/^\d+$/.test(text) || Number(text) < min || Number(text) > max) {
    throw new ConfigError(`${key} must be a whole number from ${min} to ${max}, got "${text}"`);
  }
  return Number(text);
}

function percent(env, key) {
  const text = rawValue(env, key);
  const value = Number(text);
  if (text.trim() === "" || !Number.isFinite(value) || value < 0 || value > 100) {
    throw new ConfigError(`${key} must be a number from 0 to 100, got "${text}"`);
  }
  return value;
}

function link(env, key) {
  const text = rawValue(env, key);
  let url;
  try {
    url = new URL(text);
  } catch {
    throw new ConfigError(`${key} must be an absolute http(s) URL, got "${text}"`);
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") {
    throw new ConfigError(`${key} must be an absolute http(s) URL, got "${text}"`);
  }
  return text;
}

function passPhrase(env) {
  const text = rawValue(env, "REWARD_PASS_PHRASE");
  if (text === undefined) {
    throw new ConfigError("REWARD_PASS_PHRASE is not set");
  }
  if (text.length !== PASS_PHRASE_LENGTH || !/^[\x20-\x7e]+$/.test(text)) {
    throw new ConfigError(`REWARD_PASS_PHRASE must be ${PASS_PHRASE_LENGTH} printable ASCII characters`);
  }
  return text;
}

// "5:50,10:100" -> [{wave: 5, coins: 50}, {wave: 10, coins: 100}], sorted by wave, waves distinct.
function missionTable(env) {
  const text = rawValue(env, "MISSIONS");
  const missions = text.split(",").map((pair) => pair.trim()).filter((pair) => pair !== "").map((pair) => {
    const match = /^(\d{1,9}):(\d{1,9})$/.exec(pair);
    if (!match || Number(match[1]) === 0) {
      throw new ConfigError(`MISSIONS must be "wave:coins" pairs with waves above 0, got "${pair}"`);
    }
    return Object.freeze({ wave: Number(match[1]), coins: Number(match[2]) });
  });
  missions.sort((a, b) => a.wave - b.wave);
  missions.forEach((mission, i) => {
    if (i > 0 && missions[i - 1].wave === mission.wave) {
      throw new ConfigError(`MISSIONS lists wave ${mission.wave} twice`);
    }
  });
  return Object.freeze(missions);
}

// REWARD_WEB_ORIGINS as the callables' cross-origin rule: false for none, else a list of exact
// origins and, for a port of "*", patterns matching the host on any port.
function webOrigins(env = process.env) {
  const entries = (rawValue(env, "REWARD_WEB_ORIGINS") || "").split(",").map((e) => e.trim()).filter((e) => e !== "");
  if (entries.length === 0) return false;
  return entries.map((entry) => {
    const match = /^(https?):\/\/([a-z0-9.-]+|\[[0-9a-f:]+\])(?::(\d{1,5}|\*))?$/i.exec(entry);
    if (!match) {
      throw new ConfigError(`REWARD_WEB_ORIGINS must list origins such as https://play.example.com, got "${entry}"`);
    }
    const [, scheme, host, port] = match;
    if (port !== "*") return entry.toLowerCase();
    const escapedHost = host.toLowerCase().replace(/[.[\]]/g, (c) => `\\${c}`);
    return new RegExp(`^${scheme.toLowerCase()}://${escapedHost}(:\\d{1,5})?$`);
  });
}

// Reads and checks the whole configuration; throws ConfigError naming the first bad key.
function readConfig(env = process.env) {
  return Object.freeze({
    passPhrase: passPhrase(env),
    waveRewardCoins: wholeNumber(env, "WAVE_REWARD_COINS", 0, 1e9),
    adRewardCoins: wholeNumber(env, "AD_REWARD_COINS", 0, 1e9),
    adRewardCooldownSeconds: wholeNumber(env, "AD_REWARD_COOLDOWN_SECONDS", 0, 7 * 24 * 3600),
    exchangeRate: rawValue(env, "EXCHANGE_RATE"),
    homeLink: link(env, "HOME_LINK"),
    invitationLink: link(env, "INVITATION_LINK"),
    interstitialAdChance: percent(env, "INTERSTITIAL_AD_CHANCE"),
    missions: missionTable(env),
    missionsPerList: wholeNumber(env, "MISSIONS_PER_LIST", 1, 100),
    missionTitle: rawValue(env, "MISSION_TITLE"),
    missionRewardText: rawValue(env, "MISSION_REWARD_TEXT"),
  });
}

module.exports = { ConfigError, readConfig, webOrigins };
