#pragma once

#include "simulate/board_hand.h"

namespace engine {
class Engine;
}

// A player for soak runs of the game scene, acting through the real pointer (BoardHand): it opens
// landed boxes, merges equal planes (taking the one it drags from behind the weapon row), keeps the
// weapon row filled with its strongest planes, and buys planes whenever a slot is free, and when the
// board is full and nothing merges it deletes its weakest plane for a stronger one. Its purchases
// skip the shop's panel, for a soak run's speed: paid from the coins at the shop's growing price for
// the highest of the three levels below the best reached that the coins pay for, dropped as a shop
// box. A rate prompt is answered "Later" and a reward panel closed first. With keepFrontRow off it
// instead moves the weapon row's planes behind it (making room in the delete area), so that nothing
// shoots.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(engine::Engine& engine) : hand_(engine) {}

  // Feeds the next pointer step of the running action, or picks the next action.
  void Frame();

  bool keepFrontRow = true;
  int bought = 0;
  int merged() const { return hand_.merges; }

 private:
  bool Buy();
  int BuyableLevel() const;
  void PriceOf(int level, double& price, int& unit) const;

  BoardHand hand_;
};
