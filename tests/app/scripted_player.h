#pragma once

#include <deque>

#include "engine/input.h"
#include "engine/vec2.h"

namespace engine {
class Engine;
}
class GameManager;
class NodeComponent;

// A player for soak runs of the game scene, acting through the real pointer: it opens landed boxes,
// merges equal planes (taking the one it drags from behind the weapon row), keeps the weapon row
// filled with its strongest planes, and buys planes (paid
// from the coins at the shop's growing price, dropped as a shop box) whenever a slot is free, and when
// the board is full and nothing merges it deletes its weakest plane for a stronger one. One
// action at a time, each a press, a few moves and a release on consecutive frames, taken only
// while the board is ready; a rate prompt is answered "Later" and a reward panel closed first. With keepFrontRow off it instead moves the weapon row's planes behind
// it (making room in the delete area), so that nothing shoots.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(engine::Engine& engine) : engine_(engine) {}

  // Feeds the next pointer step of the running action, or picks the next action.
  void Frame();

  bool keepFrontRow = true;
  int bought = 0;
  int merged = 0;

 private:
  GameManager& Board() const;
  engine::Vec2 Screen(engine::Vec2 world) const;
  void Tap(engine::Vec2 world);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  bool AnswerRatePrompt();
  bool ClosePanel();
  bool OpenBox();
  bool Merge();
  bool FillFrontRow();
  bool ClearFrontRow();
  bool Buy();
  bool MakeRoom();
  int BuyableLevel() const;
  void PriceOf(int level, double& price, int& unit) const;

  engine::Engine& engine_;
  std::deque<engine::PointerEvent> steps_;
  int wait_ = 0;  // frames before the next action
};
