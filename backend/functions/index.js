"use strict";

// Entry point of the functions package: the five callables of the game, its remote settings and the
// redeem page.

const { initializeApp } = require("firebase-admin/app");
const { getFirestore } = require("firebase-admin/firestore");
const { setGlobalOptions } = require("firebase-functions/v2");
const { onCall, onRequest } = require("firebase-functions/v2/https");
const { AccountStore } = require("./src/accounts");
const { createCalls } = require("./src/calls");
const { readConfig, webOrigins } = require("./src/config");
const { createRedeemPage } = require("./src/redeem");
const { clientAddress } = require("./src/client_address");
const { RateLimiter } = require("./src/rate_limits");
const { RemoteSettings } = require("./src/remote_settings");

setGlobalOptions({ region: "us-central1" });

// Built on the first request, not at load: the deploy tooling loads this file to list the functions
// without the runtime's settings, and a bad setting is then reported (and logged) by every call.
let handlers;
function backend() {
  if (!handlers) {
    const config = readConfig();
    initializeApp();
    const db = getFirestore();
    const limiter = new RateLimiter(db);
    const store = new AccountStore(db, config, limiter);
    handlers = {
      calls: createCalls(store, limiter, new RemoteSettings(db, config), config),
      redeem: createRedeemPage(store, config),
      addressOf: (request) => clientAddress(request.rawRequest, config.trustedProxies),
    };
  }
  return handlers;
}

// The local emulator turns any cross-origin rule into "every origin" (its enableCors debug
// feature); without it the emulator keeps the rule as deployed functions do, so that the tests see
// what production grants.
function withoutEmulatorCors() {
  try {
    const features = JSON.parse(process.env.FIREBASE_DEBUG_FEATURES || "{}");
    delete features.enableCors;
    process.env.FIREBASE_DEBUG_FEATURES = JSON.stringify(features);
  } catch {
    // Not the emulator's JSON: nothing of it to undo.
  }
}

// Cross-origin access only for the game's own web pages (REWARD_WEB_ORIGINS; none by default). The
// rule is part of each function's definition, so it is read when the functions are loaded; a bad
// value grants none and says why.
function corsRule() {
  withoutEmulatorCors();
  try {
    return webOrigins();
  } catch (error) {
    console.error(`${error.message}; no web page may call the functions`);
    return false;
  }
}
const callableOptions = { cors: corsRule() };

function callable(name) {
  return onCall(callableOptions, (request) => {
    const { calls, addressOf } = backend();
    return calls[name](request.data, addressOf(request));
  });
}

exports.login = callable("login");
exports.updateCurrency = callable("updateCurrency");
exports.getReward = callable("getReward");
exports.rewardPlayer = callable("rewardPlayer");
exports.getMessions = callable("getMessions");
exports.getRemoteSettings = callable("getRemoteSettings");
// The page is opened as a top-level page only; no other site may read it, in the emulator either
// (whose debug mode otherwise answers every origin).
exports.redeem = onRequest({ cors: false }, (req, res) => backend().redeem(req, res));
