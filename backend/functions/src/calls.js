"use strict";

// The five callable functions the game speaks. Each takes the request envelope text, reads the device
// record out of it and answers a flat map whose field names the game's response handlers read.

const { HttpsError } = require("firebase-functions/v2/https");
const logger = require("firebase-functions/logger");
const { EnvelopeError, readDeviceRecord } = require("./envelope");
const { upcomingMissions } = require("./missions");

const MAX_DEVICE_ID_CHARS = 256;
const WAVE_PATTERN = /^\d{1,9}$/;

// Firestore document ids may not contain "/", be "." or "..", or look like "__name__".
function checkDeviceId(deviceId) {
  if (deviceId === "" || deviceId.length > MAX_DEVICE_ID_CHARS || deviceId.includes("/")
      || deviceId === "." || deviceId === ".." || /^__.*__$/.test(deviceId)) {
    throw new HttpsError("invalid-argument", "the device record has no usable deviceId");
  }
}

function readWave(record) {
  if (!WAVE_PATTERN.test(record.wave)) {
    throw new HttpsError("invalid-argument", "the device record's wave must be a whole number");
  }
  return Number(record.wave);
}

function invitationLinkFor(config, invitationCode) {
  const url = new URL(config.invitationLink);
  url.searchParams.set("invite", invitationCode);
  return url.toString();
}

// Builds the handlers over an account store; each maps the raw callable data to its answer.
function createCalls(store, config) {
  function deviceRecord(name, data) {
    try {
      const record = readDeviceRecord(data, config.passPhrase);
      checkDeviceId(record.deviceId);
      return record;
    } catch (error) {
      if (!(error instanceof EnvelopeError)) throw error;
      logger.warn(`${name}: refused request`, { reason: error.message });
      throw new HttpsError("invalid-argument", `invalid request: ${error.message}`);
    }
  }

  return {
    async login(data) {
      const record = deviceRecord("login", data);
      const { token, coins, invitationCode } = await store.login(record);
      return {
        success: true,
        accessToken: token,
        coins,
        exchangeRate: config.exchangeRate,
        homeLink: config.homeLink,
        invitationLink: invitationLinkFor(config, invitationCode),
        interstitialAdChance: config.interstitialAdChance,
      };
    },

    async updateCurrency(data) {
      const record = deviceRecord("updateCurrency", data);
      const { totalCoins, rewardedCoins } = await store.rewardWave(record, readWave(record));
      return { success: true, totalCoins, rewardedCoins };
    },

    async getReward(data) {
      const record = deviceRecord("getReward", data);
      const { secondsLeft } = await store.adRewardState(record);
      return { success: true, dailyReward: config.adRewardCoins, nextRewardDate: secondsLeft };
    },

    // Inside the cool-down the answer has "success" false, which the game's handler treats as
    // refused; the balance and the seconds left still come back.
    async rewardPlayer(data) {
      const record = deviceRecord("rewardPlayer", data);
      const { granted, coins, secondsLeft } = await store.grantAdReward(record);
      const answer = { success: granted, currency: coins, nextRewardDate: secondsLeft };
      return granted ? answer : { ...answer, message: "the next reward video is not available yet" };
    },

    // The missions are the same for every player, so this call needs no token: the game asks for
    // them at start-up before its login answer has arrived.
    async getMessions(data) {
      const record = deviceRecord("getMessions", data);
      return { success: true, missions: upcomingMissions(config, readWave(record)) };
    },
  };
}

module.exports = { createCalls };
