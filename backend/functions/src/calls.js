"use strict";

// The callable functions the game speaks: the five of the reward program, each taking the request
// envelope text, reading the device record out of it and answering a flat map whose field names
// the game's response handlers read; and the remote settings, which need no envelope.

const { HttpsError } = require("firebase-functions/v2/https");
const logger = require("firebase-functions/logger");
const { EnvelopeError, readDeviceRecord } = require("./envelope");
const { answering } = require("./failures");
const { upcomingMissions } = require("./missions");

const WAVE_PATTERN = /^\d{1,9}$/;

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

// Builds the handlers over an account store, its rate limiter and the remote settings; each maps
// the raw callable data and the client address to its answer, and answers every failure as a
// refusal with its reason or a bare internal error.
function createCalls(store, limiter, remoteSettings, config) {
  function deviceRecord(name, data) {
    try {
      return readDeviceRecord(data, config.passPhrase);
    } catch (error) {
      if (!(error instanceof EnvelopeError)) throw error;
      logger.warn(`${name}: refused request`, { reason: error.message });
      throw new HttpsError("invalid-argument", `invalid request: ${error.message}`);
    }
  }

  // The calls that reach no account are counted per client address instead.
  function countAddressCall(address) {
    return limiter.takeAlone([limiter.bucket("address-calls", address, config.callsPerAddressPerMinute, 60,
      "too many calls from this address")]);
  }

  const calls = {
    async login(data, address) {
      const record = deviceRecord("login", data);
      const { token, coins, invitationCode } = await store.login(record, address);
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
      return { success: true, ...await store.rewardWave(record, readWave(record)) };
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
    async getMessions(data, address) {
      const record = deviceRecord("getMessions", data);
      const wave = readWave(record);
      await countAddressCall(address);
      return { success: true, missions: upcomingMissions(config, wave) };
    },

    // The game fetches these at start, before and without any login, so the call takes no envelope
    // and ignores its data.
    async getRemoteSettings(data, address) {
      await countAddressCall(address);
      return { success: true, ...await remoteSettings.current() };
    },
  };
  return Object.fromEntries(Object.entries(calls).map(([name, handler]) => [name, answering(name, handler)]));
}

module.exports = { createCalls };
