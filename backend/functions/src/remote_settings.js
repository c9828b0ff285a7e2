"use strict";

// The game's remote settings: the configured NOTIFICATION_TIME, UPDATE_VERSION and UPDATE_SKIP,
// unless the studio has published other values in the Firestore document
// "remoteSettings/published" (with the admin tools, which alone may write it), so that a new
// version is announced without deploying the functions again. Each published field is checked as
// its setting is; one that is absent keeps the configured value, and one that is malformed is
// logged and keeps it too, so a slip in the console never reaches the players.

const logger = require("firebase-functions/logger");
const { LONGEST_NOTIFICATION_TIME } = require("./config");

const COLLECTION = "remoteSettings";
const PUBLISHED = "published";

// Answer field -> the configuration's key, what a valid value is, and how it is described.
const FIELDS = Object.freeze({
  notification_time: {
    configured: "notificationTime",
    valid: (value) => Number.isInteger(value) && value >= 0 && value <= LONGEST_NOTIFICATION_TIME,
    rule: `a whole number of seconds from 0 to ${LONGEST_NOTIFICATION_TIME}`,
  },
  update_version: {
    configured: "updateVersion",
    valid: (value) => Number.isSafeInteger(value) && value >= 0,
    rule: `a whole number from 0 to ${Number.MAX_SAFE_INTEGER}`,
  },
  update_skip: {
    configured: "updateSkip",
    valid: (value) => typeof value === "boolean",
    rule: "true or false",
  },
});

class RemoteSettings {
  // db: a Firestore instance.
  constructor(db, config) {
    this.db = db;
    this.config = config;
  }

  // The three values the game reads, published ones first.
  async current() {
    const snapshot = await this.db.collection(COLLECTION).doc(PUBLISHED).get();
    const published = snapshot.exists ? snapshot.data() : {};
    return Object.fromEntries(Object.entries(FIELDS).map(([field, { configured, valid, rule }]) => {
      const value = published[field];
      if (value === undefined) return [field, this.config[configured]];
      if (!valid(value)) {
        logger.warn(`${COLLECTION}/${PUBLISHED}: ${field} must be ${rule}; the configured value is served`,
          { published: String(value) });
        return [field, this.config[configured]];
      }
      return [field, value];
    }));
  }
}

module.exports = { RemoteSettings };
