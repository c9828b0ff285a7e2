"use strict";

// Abuse limits counted in Firestore, so that every function instance sees the same counts: one
// document per limited key and window under "rateLimits/<digest>", holding the calls counted in
// the current fixed window. Counting happens inside the transaction of the call it counts: a call
// refused for any reason rolls back and counts nothing, and a limit reached refuses the call
// before it changes anything.

const crypto = require("node:crypto");
const { Timestamp } = require("firebase-admin/firestore");
const { HttpsError } = require("firebase-functions/v2/https");

const COLLECTION = "rateLimits";

// The document id of a key: a digest, so that any key text makes a valid id and no client address
// is stored in the clear. Deployments may set a TTL policy on "expiresAt" to drop stale windows.
function limitDocumentId(kind, key) {
  return crypto.createHash("sha256").update(`${kind}\n${key}`, "utf8").digest("hex");
}

class RateLimiter {
  // db: a Firestore instance; now: the clock in milliseconds since the epoch.
  constructor(db, now = Date.now) {
    this.db = db;
    this.now = now;
  }

  // One limit: at most `limit` counted calls of `key` per `windowSeconds`; `refusal` says what was
  // exceeded ("too many accounts were created from this address").
  bucket(kind, key, limit, windowSeconds, refusal) {
    return { ref: this.db.collection(COLLECTION).doc(limitDocumentId(kind, key)), limit, windowMs: windowSeconds * 1000, refusal };
  }

  // Counts one call against every bucket inside `transaction`, or throws resource-exhausted with the
  // seconds to wait when any of them is full. It reads before it writes, so callers must do their
  // own reads first.
  async take(transaction, buckets) {
    const snapshots = await transaction.getAll(...buckets.map((bucket) => bucket.ref));
    const nowMs = this.now();
    const windows = buckets.map((bucket, i) => {
      const snapshot = snapshots[i];
      const windowStart = snapshot.exists ? snapshot.get("windowStart") : 0;
      if (!(nowMs - windowStart < bucket.windowMs)) return { windowStart: nowMs, count: 1 };
      const count = snapshot.get("count");
      if (count >= bucket.limit) {
        const retryAfterSeconds = Math.max(1, Math.ceil((windowStart + bucket.windowMs - nowMs) / 1000));
        throw new HttpsError("resource-exhausted", `${bucket.refusal}; try again in ${retryAfterSeconds} s`,
          { retryAfterSeconds });
      }
      return { windowStart, count: count + 1 };
    });
    buckets.forEach((bucket, i) => {
      transaction.set(bucket.ref, {
        ...windows[i],
        expiresAt: Timestamp.fromMillis(windows[i].windowStart + bucket.windowMs),
      });
    });
  }

  // Counts one call of a request that touches nothing else, in a transaction of its own.
  async takeAlone(buckets) {
    await this.db.runTransaction((transaction) => this.take(transaction, buckets));
  }
}

module.exports = { RateLimiter };
