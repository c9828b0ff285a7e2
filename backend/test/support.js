"use strict";

// Shared pieces of the backend tests: envelopes as the game builds them, calls over the callable
// protocol, and direct access to the Firestore emulator. The emulator tests run under
// `tools/backend test`, which exports BACKEND_URL, FIRESTORE_EMULATOR_HOST and the configuration.

const crypto = require("node:crypto");
const { execFileSync } = require("node:child_process");
const { readConfig } = require("../functions/src/config");
const { deriveKeyAndIv } = require("../functions/src/envelope");

const config = readConfig(process.env);

// A package of the functions (firebase-functions, firebase-admin), which only they depend on.
function functionsPackage(name) {
  return require(require.resolve(name, { paths: [`${__dirname}/../functions`] }));
}

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run these tests through tools/backend test`);
  return value;
}

// The envelope of a text as the game makes it: "Salted__", 8 non-zero salt bytes, AES-256-CBC.
function seal(plainText, passPhrase = config.passPhrase) {
  const salt = Buffer.from(crypto.randomBytes(8).map((b) => b || 1));
  const { key, iv } = deriveKeyAndIv(passPhrase, salt);
  const cipher = crypto.createCipheriv("aes-256-cbc", key, iv);
  return Buffer.concat([Buffer.from("Salted__"), salt, cipher.update(plainText, "utf8"), cipher.final()])
    .toString("base64");
}

// The OpenSSL command line the envelope format is defined by; `decrypt` reads one instead.
function openssl(input, passPhrase, { decrypt = false } = {}) {
  const args = ["enc", ...(decrypt ? ["-d"] : []), "-aes-256-cbc", "-md", "md5", "-a", "-A", "-pass", `pass:${passPhrase}`];
  return execFileSync("openssl", args, { input, stdio: ["pipe", "pipe", "ignore"] }).toString("utf8");
}

// A device record with the seven fields in the game's order; `fields` replaces some of them.
function deviceRecord(fields = {}) {
  return {
    deviceId: "device-1",
    deviceModel: "Test Model",
    deviceName: "Test Phone",
    deviceType: "Handheld",
    wave: "",
    accessToken: "",
    macAddress: "02-00-00-00-00-00",
    ...fields,
  };
}

// POSTs {"data": data} to a callable with any extra headers; answers the HTTP status, the parsed
// body and the response headers.
async function call(name, data, headers = {}) {
  const response = await fetch(`${required("BACKEND_URL")}/${name}`, {
    method: "POST",
    headers: { "Content-Type": "application/json", ...headers },
    body: JSON.stringify({ data }),
  });
  return { status: response.status, body: await response.json(), headers: response.headers };
}

// The envelope of a device record, as the game sends it.
function envelopeOf(fields, passPhrase = config.passPhrase) {
  return seal(JSON.stringify(deviceRecord(fields)), passPhrase);
}

// Calls a function with the envelope of a device record and answers the "result" map; any
// other answer fails the test with the body.
async function callWith(name, fields, headers = {}) {
  const { status, body } = await call(name, envelopeOf(fields), headers);
  if (status !== 200 || !body.result) throw new Error(`${name} answered ${status}: ${JSON.stringify(body)}`);
  return body.result;
}

// Logs the device in and answers the record fields that later calls need.
async function loggedIn(deviceId = "device-1", headers = {}) {
  const result = await callWith("login", { deviceId }, headers);
  return { deviceId, accessToken: result.accessToken };
}

// A request that reached the functions from `address` through the one trusted proxy of the tests.
function from(address) {
  return { "X-Forwarded-For": address };
}

function documentsUrl(path = "") {
  const project = required("BACKEND_PROJECT");
  return `http://${required("FIRESTORE_EMULATOR_HOST")}/v1/projects/${project}/databases/(default)/documents${path}`;
}

// Deletes every document in the emulator.
async function clearFirestore() {
  const host = required("FIRESTORE_EMULATOR_HOST");
  const project = required("BACKEND_PROJECT");
  const response = await fetch(`http://${host}/emulator/v1/projects/${project}/databases/(default)/documents`, { method: "DELETE" });
  if (!response.ok) throw new Error(`clearing Firestore answered ${response.status}`);
}

// Every account document as the emulator's REST API shows it ("Bearer owner" passes the rules).
async function accountDocuments() {
  const response = await fetch(documentsUrl("/accounts"), { headers: { Authorization: "Bearer owner" } });
  return (await response.json()).documents || [];
}

// Sets one integer field of an account, behind the functions' back.
async function setAccountInteger(deviceId, field, value) {
  const url = `${documentsUrl(`/accounts/${encodeURIComponent(deviceId)}`)}?updateMask.fieldPaths=${field}`;
  const response = await fetch(url, {
    method: "PATCH",
    headers: { Authorization: "Bearer owner", "Content-Type": "application/json" },
    body: JSON.stringify({ fields: { [field]: { integerValue: String(value) } } }),
  });
  if (!response.ok) throw new Error(`patching ${field} answered ${response.status}`);
}

// A field of the emulator's REST API for a JavaScript value: a whole number, a boolean or a text.
function restValue(value) {
  if (typeof value === "boolean") return { booleanValue: value };
  if (Number.isInteger(value)) return { integerValue: String(value) };
  return { stringValue: String(value) };
}

// Publishes remote settings as the studio would, replacing what was published before.
async function publishRemoteSettings(fields) {
  const body = { fields: Object.fromEntries(Object.entries(fields).map(([key, value]) => [key, restValue(value)])) };
  const response = await fetch(documentsUrl("/remoteSettings/published"), {
    method: "PATCH",
    headers: { Authorization: "Bearer owner", "Content-Type": "application/json" },
    body: JSON.stringify(body),
  });
  if (!response.ok) throw new Error(`publishing remote settings answered ${response.status}`);
}

module.exports = {
  accountDocuments, call, callWith, clearFirestore, config, deviceRecord, envelopeOf, from, functionsPackage,
  loggedIn, openssl, publishRemoteSettings, seal, setAccountInteger,
};
