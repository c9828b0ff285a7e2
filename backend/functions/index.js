"use strict";

// Entry point of the functions package: the five callables of the game and the redeem page.

const { initializeApp } = require("firebase-admin/app");
const { getFirestore } = require("firebase-admin/firestore");
const { setGlobalOptions } = require("firebase-functions/v2");
const { onCall, onRequest } = require("firebase-functions/v2/https");
const { AccountStore } = require("./src/accounts");
const { createCalls } = require("./src/calls");
const { readConfig, webOrigins } = require("./src/config");
const { createRedeemPage } = require("./src/redeem");

setGlobalOptions({ region: "us-central1" });

// Built on the first request, not at load: the deploy tooling loads this file to list the functions
// without the runtime's settings, and a bad setting is then reported (and logged) by every call.
let handlers;
function backend() {
  if (!handlers) {
    const config = readConfig();
    initializeApp();
    const store = new AccountStore(getFirestore(), config);
    handlers = { calls: createCalls(store, config), redeem: createRedeemPage(store, config) };
  }
  return handlers;
}

// Cross-origin access only for the game's own web pages (REWARD_WEB_ORIGINS; none by default). The
// rule is part of each function's definition, so it is read when the functions are loaded; a bad
// value grants none and says why.
function corsRule() {
  try {
    return webOrigins();
  } catch (error) {
    console.error(`${error.message}; no web page may call the functions`);
    return false;
  }
}
const callableOptions = { cors: corsRule() };

exports.login = onCall(callableOptions, (request) => backend().calls.login(request.data));
exports.updateCurrency = onCall(callableOptions, (request) => backend().calls.updateCurrency(request.data));
exports.getReward = onCall(callableOptions, (request) => backend().calls.getReward(request.data));
exports.rewardPlayer = onCall(callableOptions, (request) => backend().calls.rewardPlayer(request.data));
exports.getMessions = onCall(callableOptions, (request) => backend().calls.getMessions(request.data));
exports.redeem = onRequest((req, res) => backend().redeem(req, res));
