#pragma once

#include <span>
#include <string_view>
#include <vector>

// A way of playing the game, as the balance simulator plays it. The strategies differ only in what
// their player does and when the game is open, so each is one row of a table (Strategies()) and one
// player (SimulatedPlayer) plays them all.
struct Strategy {
  std::string_view name;
  std::string_view description;  // one line for the summary
  bool buys = true;              // pays for planes
  bool watchesVideos = true;     // takes every rewarded-video offer, claims missions and wheel spins
  bool deletesToMakeRoom = true; // on a full board that cannot merge, deletes its weakest plane
  bool tapsBonuses = true;       // taps the bonus balloon
  // The game is open for sessionSeconds from each of these hours of every day (hours after the
  // run's start); none: the game stays open all the time.
  std::vector<double> sessionHours = {};
  double sessionSeconds = 0.0;
};

// One stretch of game time with the game open, in seconds from the run's start.
struct PlaySpan {
  double start = 0.0;
  double end = 0.0;
};

// active: plays all the time, buys the best-value planes and the equipment, merges greedily, keeps
// the weapon row filled, takes every video offer, claims missions and wheel spins, taps bonuses;
// casual: the same, three times a day for ten minutes, away (the game closed) in between, taking the
// welcome-back panel on every return; idle: opens what drops, merges and keeps the weapon row
// filled, closes the panels that open, and buys, watches and taps nothing.
std::span<const Strategy> Strategies();
// The strategy of that name, or nullptr.
const Strategy* FindStrategy(std::string_view name);

// When the game is open over a run of runSeconds.
std::vector<PlaySpan> ScheduleOf(const Strategy& strategy, double runSeconds);
