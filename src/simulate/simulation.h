#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>

#include "simulate/run_recorder.h"
#include "simulate/simulated_player.h"

struct Strategy;

// A run of the balance simulator: how long, how and where.
struct SimulationDef {
  const Strategy* strategy = nullptr;
  double seconds = 3600.0;             // game time the run covers
  std::uint64_t seed = 1;              // the game's random source
  // Game seconds per frame: the battery saver's 30 frames a second, which the game plays as it
  // plays 60, at half the cost of a simulated hour.
  float frameSeconds = 1.0f / 30.0f;
  double sampleSeconds = 60.0;         // between CSV rows
  std::filesystem::path saveDir;       // the run's saved game, started afresh
  std::filesystem::path dataDir;       // the game's tables
};

// What a run reached, with the player's tally and the cost of the run.
struct SimulationResult {
  RunFacts facts;
  PlayerTally tally;
  std::vector<std::string> skippedActions;
  double wallSeconds = 0.0;  // real time the run took
  long long frames = 0;
};

// Plays a strategy headless through the real game scene, with no drawing, a fixed frame time, a fake
// clock and a seeded random source, and records it (RunRecorder). Each span of the strategy's
// schedule is a session of the game over the same save: the game opens with the clock at the span's
// start and closes (saving, as on every way out) at its end, so the time away counts as the game
// counts it on return.
class Simulation {
 public:
  explicit Simulation(SimulationDef def) : def_(std::move(def)) {}

  // Plays the whole run, writing the CSV; progress is called about once per ten minutes of game
  // time with the run's seconds so far.
  SimulationResult Run(std::ostream& csv, const std::function<void(double seconds)>& progress = {});

 private:
  SimulationDef def_;
};
