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
  // How far a claimed wave is believed. One call may raise the best wave by at most this many
  // waves, and the best wave may not pass this many waves plus one wave for every
  // WAVE_MIN_SECONDS since the account was created. A round of the game takes tens of seconds
  // even with a strong top row, so an honest player never meets the bound for long: a claim above
  // it is paid as far as the bound reaches and the rest is paid by later calls.
  WAVE_MAX_STEP: "5",
  WAVE_MIN_SECONDS: "20",
  // Abuse limits, counted in Firestore so that they hold across function instances: accounts
  // created from one client address per hour, calls of one account per minute (login and the
  // calls that need its token), and calls needing no account from one client address per
  // minute (missions, remote settings). Many phones may share one address behind a carrier's
  // NAT, so the per-address limits are generous.
  ACCOUNTS_PER_ADDRESS_PER_HOUR: "20",
  CALLS_PER_ACCOUNT_PER_MINUTE: "30",
  CALLS_PER_ADDRESS_PER_MINUTE: "120",
  // Proxies in front of the functions that append the caller's address to X-Forwarded-For: the
  // client address is the entry this many places from the end (the entries before it are the
  // caller's own and may be forged); 0 takes the connection's peer. A deployed function sits
  // behind one such front end; an external load balancer in front of it adds one more.
  TRUSTED_PROXIES: "1",
  // Remote settings the game fetches at start: seconds after midnight at which the retention
  // notification is due, the newest published version number, and whether its update message
  // may be dismissed.
  NOTIFICATION_TIME: "36000",
  UPDATE_VERSION: "0",
  UPDATE_SKIP: "false",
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
// Seconds after midnight the retention notification may be put off by: a week.
const LONGEST_NOTIFICATION_TIME = 7 * 24 * 3600;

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

function flag(env, key) {
  const text = rawValue(env, key);
  if (text !== "true" && text !== "false") {
    throw new ConfigError(`${key} must be true or false, got "${text}"`);
  }
  return text === "true";
}

// The machine itself: 127.0.0.0/8, ::1 and localhost. Only there may a link be plain http.
function isLoopbackHost(hostname) {
  return hostname === "localhost" || hostname === "[::1]" || /^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$/.test(hostname);
}

// A link the game opens or hands on: https, or http to this machine (the local emulators). The
// redeem page carries the access token, which must not cross a network in the clear.
function link(env, key) {
  const text = rawValue(env, key);
  let url;
  try {
    url = new URL(text);
  } catch {
    throw new ConfigError(`${key} must be an absolute https URL, got "${text}"`);
  }
  const secure = url.protocol === "https:" || (url.protocol === "http:" && isLoopbackHost(url.hostname));
  if (!secure) {
    throw new ConfigError(`${key} must be an https URL (plain http only to this machine), got "${text}"`);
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
    waveMaxStep: wholeNumber(env, "WAVE_MAX_STEP", 1, 1e6),
    waveMinSeconds: wholeNumber(env, "WAVE_MIN_SECONDS", 1, 24 * 3600),
    accountsPerAddressPerHour: wholeNumber(env, "ACCOUNTS_PER_ADDRESS_PER_HOUR", 1, 1e6),
    callsPerAccountPerMinute: wholeNumber(env, "CALLS_PER_ACCOUNT_PER_MINUTE", 1, 1e6),
    callsPerAddressPerMinute: wholeNumber(env, "CALLS_PER_ADDRESS_PER_MINUTE", 1, 1e6),
    trustedProxies: wholeNumber(env, "TRUSTED_PROXIES", 0, 10),
    notificationTime: wholeNumber(env, "NOTIFICATION_TIME", 0, LONGEST_NOTIFICATION_TIME),
    updateVersion: wholeNumber(env, "UPDATE_VERSION", 0, Number.MAX_SAFE_INTEGER),
    updateSkip: flag(env, "UPDATE_SKIP"),
    missions: missionTable(env),
    missionsPerList: wholeNumber(env, "MISSIONS_PER_LIST", 1, 100),
    missionTitle: rawValue(env, "MISSION_TITLE"),
    missionRewardText: rawValue(env, "MISSION_REWARD_TEXT"),
  });
}

module.exports = { ConfigError, LONGEST_NOTIFICATION_TIME, readConfig, webOrigins };
