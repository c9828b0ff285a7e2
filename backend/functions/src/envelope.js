"use strict";

// The request envelope the game sends: Base64 of "Salted__" + 8 salt bytes + AES-256-CBC ciphertext,
// key and IV derived from the shared pass phrase with OpenSSL's MD5 EVP_BytesToKey. This is the format
// of `openssl enc -aes-256-cbc -md md5 -a -A`, so either side can be checked with the command line.

const crypto = require("node:crypto");

const MAGIC = Buffer.from("Salted__", "ascii");
const SALT_BYTES = 8;
const KEY_BYTES = 32;
const IV_BYTES = 16;
const BLOCK_BYTES = 16;
// A device record is a few hundred bytes; anything far larger is not one.
const MAX_ENVELOPE_CHARS = 8192;

const DEVICE_RECORD_FIELDS = Object.freeze([
  "deviceId", "deviceModel", "deviceName", "deviceType", "wave", "accessToken", "macAddress",
]);
// Device texts are short: a model, a host name, a hardware address. The account keeps them.
const MAX_FIELD_CHARS = 256;
// The device id names the account's document, so it must reach Firestore exactly as sent: ASCII
// letters and digits first, then also ".", "_", ":" and "-" (hex digests, UUIDs, platform ids).
// Firestore replaces text it cannot encode, so a looser id could name another device's document,
// and a lone surrogate once left the transaction that read it holding its lock.
const DEVICE_ID_PATTERN = /^[A-Za-z0-9][A-Za-z0-9._:-]{0,127}$/;

class EnvelopeError extends Error {}

// OpenSSL EVP_BytesToKey with MD5 and one iteration: 32 key bytes and 16 IV bytes.
function deriveKeyAndIv(passPhrase, salt) {
  const phrase = Buffer.from(passPhrase, "utf8");
  const blocks = [];
  let previous = Buffer.alloc(0);
  while (blocks.length * 16 < KEY_BYTES + IV_BYTES) {
    previous = crypto.createHash("md5").update(Buffer.concat([previous, phrase, salt])).digest();
    blocks.push(previous);
  }
  const material = Buffer.concat(blocks);
  return { key: material.subarray(0, KEY_BYTES), iv: material.subarray(KEY_BYTES, KEY_BYTES + IV_BYTES) };
}

function decodeBase64(text) {
  if (typeof text !== "string" || text.length === 0) {
    throw new EnvelopeError("the request must be one non-empty text (the encrypted device record)");
  }
  if (text.length > MAX_ENVELOPE_CHARS) {
    throw new EnvelopeError("the request envelope is too long");
  }
  if (text.length % 4 !== 0 || !/^[A-Za-z0-9+/]+={0,2}$/.test(text)) {
    throw new EnvelopeError("the request envelope is not standard Base64 text");
  }
  return Buffer.from(text, "base64");
}

// The plain text inside an envelope; throws EnvelopeError when the envelope is malformed or was not
// made with this pass phrase (the padding check fails or the bytes are not UTF-8).
function openEnvelope(text, passPhrase) {
  const bytes = decodeBase64(text);
  const body = bytes.length - MAGIC.length - SALT_BYTES;
  if (body < BLOCK_BYTES || body % BLOCK_BYTES !== 0 || !bytes.subarray(0, MAGIC.length).equals(MAGIC)) {
    throw new EnvelopeError("the request envelope does not have the salted AES-256-CBC layout");
  }
  const salt = bytes.subarray(MAGIC.length, MAGIC.length + SALT_BYTES);
  const { key, iv } = deriveKeyAndIv(passPhrase, salt);
  let plain;
  try {
    const decipher = crypto.createDecipheriv("aes-256-cbc", key, iv);
    plain = Buffer.concat([decipher.update(bytes.subarray(MAGIC.length + SALT_BYTES)), decipher.final()]);
  } catch {
    throw new EnvelopeError("the request envelope could not be decrypted (wrong pass phrase or damaged data)");
  }
  try {
    return new TextDecoder("utf-8", { fatal: true }).decode(plain);
  } catch {
    throw new EnvelopeError("the request envelope could not be decrypted (wrong pass phrase or damaged data)");
  }
}

// The device record inside an envelope: an object whose seven fields are well-formed texts of a
// device's length (JSON escapes can carry lone UTF-16 surrogates, which Firestore cannot store),
// with a device id of the safe alphabet.
function readDeviceRecord(text, passPhrase) {
  let record;
  try {
    record = JSON.parse(openEnvelope(text, passPhrase));
  } catch (error) {
    if (error instanceof EnvelopeError) throw error;
    throw new EnvelopeError("the decrypted device record is not JSON (wrong pass phrase or damaged data)");
  }
  if (record === null || typeof record !== "object" || Array.isArray(record)) {
    throw new EnvelopeError("the device record is not a JSON object");
  }
  const missing = DEVICE_RECORD_FIELDS.filter((field) => typeof record[field] !== "string");
  if (missing.length > 0) {
    throw new EnvelopeError(`the device record lacks the text fields: ${missing.join(", ")}`);
  }
  if (!DEVICE_ID_PATTERN.test(record.deviceId)) {
    throw new EnvelopeError("the device record has no usable deviceId: 1 to 128 characters of A-Z, a-z, 0-9, "
      + "\".\", \"_\", \":\" and \"-\", starting with a letter or digit");
  }
  const malformed = DEVICE_RECORD_FIELDS.filter((field) => !record[field].isWellFormed()
    || record[field].length > MAX_FIELD_CHARS);
  if (malformed.length > 0) {
    throw new EnvelopeError(`the device record's texts must be well-formed and at most ${MAX_FIELD_CHARS} `
      + `characters: ${malformed.join(", ")}`);
  }
  return Object.freeze(Object.fromEntries(DEVICE_RECORD_FIELDS.map((field) => [field, record[field]])));
}

module.exports = { DEVICE_RECORD_FIELDS, EnvelopeError, deriveKeyAndIv, openEnvelope, readDeviceRecord };
