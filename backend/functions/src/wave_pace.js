"use strict";

// How far a claimed wave is believed. The game reports its wave, and nothing but the pace of play
// can check it: one call raises the best wave by at most `waveMaxStep`, and the best wave never
// passes `waveMaxStep` plus one wave for every `waveMinSeconds` since the account was created, the
// most an honest player could have reached by then. A wave of 999999999 earns what that bound
// allows, no more.

// The best wave this call may set for a claim above the account's best wave; at most the claim,
// and no higher than the account's best wave when the bound leaves no room.
function believedWave(account, claimedWave, nowMs, config) {
  const playedSeconds = Math.max(0, nowMs - account.createdAt) / 1000;
  const byTime = config.waveMaxStep + Math.floor(playedSeconds / config.waveMinSeconds);
  return Math.max(account.bestWave, Math.min(claimedWave, account.bestWave + config.waveMaxStep, byTime));
}

// Seconds until the account's best wave may rise again by time.
function secondsUntilNextWave(account, nowMs, config) {
  const nextWaveAtMs = account.createdAt + (account.bestWave + 1 - config.waveMaxStep) * config.waveMinSeconds * 1000;
  return Math.max(1, Math.ceil((nextWaveAtMs - nowMs) / 1000));
}

module.exports = { believedWave, secondsUntilNextWave };
