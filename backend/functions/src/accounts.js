"use strict";

// Reward accounts in Firestore, one document per device under "accounts/<deviceId>". Every balance
// change runs in a transaction that also checks the access token and counts the call against the
// account's rate limit, so a refused call writes nothing and two calls racing on one account cannot
// both spend the same state.

const crypto = require("node:crypto");
const { HttpsError } = require("firebase-functions/v2/https");
const { missionCoinsReached } = require("./missions");
const { issueToken, looksLikeToken, tokenDigest, tokenMatches } = require("./tokens");
const { believedWave, secondsUntilNextWave } = require("./wave_pace");

const COLLECTION = "accounts";
const INVITATION_CODE_BYTES = 5;

function secondsUntil(whenMs, nowMs) {
  return Math.max(0, Math.ceil((whenMs - nowMs) / 1000));
}

class AccountStore {
  // db: a Firestore instance; limiter: the RateLimiter over it; now: the clock in milliseconds
  // since the epoch.
  constructor(db, config, limiter, now = Date.now) {
    this.db = db;
    this.config = config;
    this.limiter = limiter;
    this.now = now;
  }

  ref(deviceId) {
    return this.db.collection(COLLECTION).doc(deviceId);
  }

  callsOf(deviceId) {
    return this.limiter.bucket("account-calls", deviceId, this.config.callsPerAccountPerMinute, 60,
      "too many calls for this account");
  }

  accountsCreatedFrom(address) {
    return this.limiter.bucket("address-accounts", address, this.config.accountsPerAddressPerHour, 3600,
      "too many new accounts from this address");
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
    await this.limiter.take(transaction, [this.callsOf(record.deviceId)]);
    return snapshot.data();
  }

  // Creates the device's account on first sight (within the cap of new accounts per client
  // address), replaces its token and returns the fresh token together with the balance and
  // invitation code.
  async login(record, address) {
    const token = issueToken();
    const nowMs = this.now();
    const account = await this.db.runTransaction(async (transaction) => {
      const ref = this.ref(record.deviceId);
      const snapshot = await transaction.get(ref);
      const counted = [this.callsOf(record.deviceId)];
      await this.limiter.take(transaction, snapshot.exists ? counted : [...counted, this.accountsCreatedFrom(address)]);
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

  // Pays the wave reward (and the coins of missions reached) when `wave` beats the best wave so far,
  // believed as far as the pace of play allows; a replayed or lower wave pays nothing, and a higher
  // one that the pace leaves no room for is refused.
  async rewardWave(record, wave) {
    return this.db.runTransaction(async (transaction) => {
      const account = await this.authenticated(transaction, record);
      if (wave <= account.bestWave) {
        return { totalCoins: account.coins, rewardedCoins: 0, bestWave: account.bestWave };
      }
      const nowMs = this.now();
      const bestWave = believedWave(account, wave, nowMs, this.config);
      if (bestWave === account.bestWave) {
        throw new HttpsError("resource-exhausted", `wave ${wave} is ahead of the time this account has played; `
          + `the best wave ${account.bestWave} can rise in ${secondsUntilNextWave(account, nowMs, this.config)} s`);
      }
      const rewardedCoins = this.config.waveRewardCoins + missionCoinsReached(this.config, account.bestWave, bestWave);
      const totalCoins = account.coins + rewardedCoins;
      transaction.update(this.ref(record.deviceId), { coins: totalCoins, bestWave });
      return { totalCoins, rewardedCoins, bestWave };
    });
  }

  // The balance and the seconds left until the next paid reward video.
  async adRewardState(record) {
    return this.db.runTransaction(async (transaction) => {
      const account = await this.authenticated(transaction, record);
      return { coins: account.coins, secondsLeft: secondsUntil(account.nextAdRewardAt, this.now()) };
    });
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
