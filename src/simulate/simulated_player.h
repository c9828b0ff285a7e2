#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "simulate/board_hand.h"
#include "simulate/errand.h"
#include "simulate/guide_follower.h"

namespace engine {
class Engine;
}
struct Strategy;

// What a simulated player did, over every session of a run.
struct PlayerTally {
  int bought = 0;          // planes bought
  int upgrades = 0;        // equipment upgrades bought
  int merges = 0;          // merge gestures
  int deleted = 0;         // planes deleted to make room
  int videosWatched = 0;   // rewarded videos watched to the end
  int bonusesTapped = 0;
  int adsClosed = 0;       // ads that showed without being asked for, closed once over
  std::map<std::string, int> errands;        // errands made, by name
  std::map<std::string, int> failedErrands;  // of those, the ones the game did not answer
  // The board held by something the player could not close (a stalled game), for longer than
  // StallSeconds: how often, and the longest.
  int stalls = 0;
  double longestStall = 0.0;
  // When the guided first game was over (s of the run); the step it was at while it was not.
  std::optional<double> guideOverAt;
  int guideStep = 0;
};

// The player of a strategy in one session of the game: a gesture at a time through the real
// pointer, in this order of preference: go on with an errand under way (a visit to a panel), close
// an ad shown, follow the guided first game while it runs (GuideFollower), answer the rate prompt,
// answer a reward panel that opened, open a box, keep the weapon row (a stronger plane into it, a
// gap filled from behind it or from the tap box), tap the bonus balloon, merge, take a video offer or
// a reward waiting at the HUD (boosts, free diamonds, wheel, missions), buy in the shop (planes, then
// equipment), make room; with a gap in the row left, none of the bonus, the offers and the shop. A
// player who finds nothing to do looks again a quarter of a second later, which keeps a full
// board's frames cheap.
class SimulatedPlayer {
 public:
  static constexpr int LookAgainFrames = 15;
  static constexpr double StallSeconds = 60.0;

  SimulatedPlayer(engine::Engine& engine, const Strategy& strategy, PlayerTally& tally)
      : hand_(engine), strategy_(strategy), tally_(tally) {}

  // Plays one frame's part; now is the run's time in seconds.
  void Frame(double now);
  // The session ends: a stall under way is counted.
  void Leave(double now);

  // What the strategy would do that the game or the simulator does not offer, one line each.
  static std::vector<std::string> SkippedActions(const Strategy& strategy);

 private:
  // Starts the errand unless it waits after its last try; againAfter: s it waits once it succeeded.
  bool Begin(std::optional<Errand> errand, double now, double againAfter = 0.0);
  // The guided first game runs: the player follows it and plays nothing of their own.
  static bool Guided();
  void EndErrand(double now);
  bool TakeOffers(double now);
  bool Shop(double now);
  bool TapBonus();
  bool KeepFrontRow();
  bool BuyForFrontRow();
  bool MakeRoom();
  void Blocked(double now);

  BoardHand hand_;
  GuideFollower guide_;
  const Strategy& strategy_;
  PlayerTally& tally_;
  std::optional<Errand> errand_;
  std::map<std::string, double> notBefore_;  // s: an errand waits after it failed or came to nothing
  double againAfter_ = 0.0;  // of the errand under way
  double nextDiamondLook_ = 0.0;
  double blockedSince_ = -1.0;  // s: since when the board has not taken presses
  bool panelVideoRefused_ = false;  // the last reward panel's video did not play: the next is closed
};
