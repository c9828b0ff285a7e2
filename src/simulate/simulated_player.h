#pragma once

#include <string>
#include <vector>

#include "simulate/board_hand.h"
#include "simulate/free_diamond_pack.h"

namespace engine {
class Engine;
}
struct Strategy;

// What a simulated player did, over every session of a run.
struct PlayerTally {
  int bought = 0;          // planes bought
  int merges = 0;          // merge gestures
  int deleted = 0;         // planes deleted to make room
  int videosWatched = 0;   // rewarded videos watched to the end
};

// The player of a strategy in one session of the game: a gesture at a time through the real
// pointer, in this order of preference: answer a prompt, go on with a visit under way, open a box,
// merge, fill the weapon row, take a video offer, buy, make room. A player who finds nothing to do
// looks again a quarter of a second later, which keeps a full board's frames cheap.
class SimulatedPlayer {
 public:
  static constexpr int LookAgainFrames = 15;

  SimulatedPlayer(engine::Engine& engine, const Strategy& strategy, PlayerTally& tally)
      : hand_(engine), strategy_(strategy), tally_(tally) {}

  // Plays one frame's part; now is the run's time in seconds.
  void Frame(double now);

  // The strategy's actions the game cannot take yet, one line each, for the summary.
  static std::vector<std::string> SkippedActions(const Strategy& strategy);

 private:
  bool BuyFromTapBox();
  bool MakeRoom();
  bool CloseStrayDialog(double now);

  BoardHand hand_;
  FreeDiamondPack diamonds_;
  const Strategy& strategy_;
  PlayerTally& tally_;
  double blockedSince_ = -1.0;  // s: since when a dialog has held the board's touches
};
