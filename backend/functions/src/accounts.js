"use strict";

// Reward accounts in Firestore, one document per device under "accounts/<deviceId>". Every balance
// change runs in a transaction that also checks the access token, so a refused call writes nothing
// and two calls racing on one account cannot both spend the same state.

const crypto = require("node:crypto");
const { HttpsError } = require("firebase-functions/v2/https");
const { missionCoinsReached } = require("./missions");
const { issueToken, looksLikeToken, tokenDigest, tokenMatches } = require("./tokens");

const COLLECTION = "accounts";
const INVITATION_CODE_BYTES = 5;

function secondsUntil(whenMs, nowMs) {
  return Math.max(0, Math.ceil((whenMs - nowMs) / 1000));
}

class AccountStore {
  // db: a Firestore instance; now: the clock in milliseconds since the epoch.
  constructor(db, config, now = Date.now) {
    this.db = db;
    this.config = config;
    this.now = now;
  }

  ref(deviceId) {
    return this.db.collection(COLLECTION).doc(deviceId);
  }

  // The account of the record's device if the record carries its current token; throws otherwise.
  async authenticated(transaction, record) {
    if (record.accessToken === "") {
      throw new HttpsError("unauthenticated", "this call needs the access token that login returned");
    }
    const snapshot = await transaction.get(this.ref(record.deviceId));
    if (!snapshot.exists || !tokenMatches(record.accessToken, snapshot.get("tokenDigest"))) {
      throw new HttpsError("unauthenticated", "the access token is not valid for this device; log in again");
    }
    return snapshot.data();
  }

  // Creates the device's account on first sight, replaces its token and returns the fresh token
  // together with the balance and invitation code.
  async login(record) {
    const token = issueToken();
    const nowMs = this.now();
    const account = await this.db.runTransaction(async (transaction) => {
      const ref = this.ref(record.deviceId);
      const snapshot = await transaction.get(ref);
      const existing = snapshot.exists ? snapshot.data() : {
        coins: 0,
        bestWave: 0,
        nextAdRewardAt: 0,
        invitationCode: crypto.randomBytes(INVITATION_CODE_BYTES).toString("hex"),
        createdAt: nowMs,
      };
      const updated = {
        ...existing,
        deviceModel: record.deviceModel,
        deviceName: record.deviceName,
        deviceType: record.deviceType,
        tokenDigest: tokenDigest(token),
        lastLoginAt: nowMs,
      };
      transaction.set(ref, updated);
      return updated;
    });
    return { token, coins: account.coins, invitationCode: account.invitationCode };
  }

  // Pays the wave reward (and the coins of missions reached) when `wave` beats the best wave so far;
  // a replayed or lower wave pays nothing.
  async rewardWave(record, wave) {
    return this.db.runTransaction(async (transaction) => {
      const account = await this.authenticated(transaction, record);
      if (wave <= account.bestWave) {
        return { totalCoins: account.coins, rewardedCoins: 0 };
      }
      const rewardedCoins = this.config.waveRewardCoins + missionCoinsReached(this.config, account.bestWave, wave);
      const totalCoins = account.coins + rewardedCoins;
      transaction.update(this.ref(record.deviceId), { coins: totalCoins, bestWave: wave });
      return { totalCoins, rewardedCoins };
    });
  }

  // The balance and the seconds left until the next paid reward video.
  async adRewardState(record) {
    return this.db.runTransaction(async (transaction) => {
      const account = await this.authenticated(transaction, record);
      return { coins: account.coins, secondsLeft: secondsUntil(account.nextAdRewardAt, this.now()) };
    }, { readOnly: true });
  }

  // Pays one reward video unless the cool-down still runs; `granted` tells which.
  async grantAdReward(record) {
    return this.db.runTransaction(async (transaction) => {
      const account = await this.authenticated(transaction, record);
      const nowMs = this.now();
      if (account.nextAdRewardAt > nowMs) {
        return { granted: false, coins: account.coins, secondsLeft: secondsUntil(account.nextAdRewardAt, nowMs) };
      }
      const coins = account.coins + this.config.adRewardCoins;
      const nextAdRewardAt = nowMs + this.config.adRewardCooldownSeconds * 1000;
      transaction.update(this.ref(record.deviceId), { coins, nextAdRewardAt });
      return { granted: true, coins, secondsLeft: this.config.adRewardCooldownSeconds };
    });
  }

  // The account that holds this token, or null.
  async findByToken(token) {
    if (!looksLikeToken(token)) return null;
    const query = await this.db.collection(COLLECTION).where("tokenDigest", "==", tokenDigest(token)).limit(1).get();
    return query.empty ? null : query.docs[0].data();
  }
}

module.exports = { AccountStore };
