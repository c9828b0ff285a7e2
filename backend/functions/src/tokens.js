"use strict";

// Access tokens: 32 random bytes as hex, handed to the game once and kept on the server only as a
// SHA-256 digest, so a leaked account store does not leak working tokens.

const crypto = require("node:crypto");

const TOKEN_BYTES = 32;
const TOKEN_PATTERN = /^[0-9a-f]{64}$/;

// A fresh token (64 lower-case hex characters).
function issueToken() {
  return crypto.randomBytes(TOKEN_BYTES).toString("hex");
}

// The digest stored for a token (64 hex characters).
function tokenDigest(token) {
  return crypto.createHash("sha256").update(token, "utf8").digest("hex");
}

// True when the text has the shape of an issued token; anything else cannot match.
function looksLikeToken(text) {
  return typeof text === "string" && TOKEN_PATTERN.test(text);
}

// Constant-time check of a presented token against a stored digest.
function tokenMatches(token, storedDigest) {
  if (!looksLikeToken(token) || typeof storedDigest !== "string" || !TOKEN_PATTERN.test(storedDigest)) {
    return false;
  }
  return crypto.timingSafeEqual(Buffer.from(tokenDigest(token), "hex"), Buffer.from(storedDigest, "hex"));
}

module.exports = { issueToken, looksLikeToken, tokenDigest, tokenMatches };
