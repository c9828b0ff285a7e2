#pragma once

#include <deque>

#include "engine/input.h"
#include "engine/vec2.h"

namespace engine {
class Engine;
}
class GameManager;
class NodeComponent;

// A player's finger on the game scene, acting through the real pointer: one gesture at a time (a tap,
// or a press, a few moves and a release), one pointer event a frame, with a short pause after each
// gesture so that drops and drop-ins settle. The board's moves (open a box, merge, fill or clear the
// weapon row, delete a weak plane) each start a gesture and say whether they found one to make;
// they act only while the board takes presses.
class BoardHand {
 public:
  static constexpr int PauseFrames = 6;  // after a gesture
  static constexpr int TopPlaneLevel = 30;  // merges no further

  explicit BoardHand(engine::Engine& engine) : engine_(engine) {}

  // Feeds the running gesture's next pointer event, or counts down the pause after it. True while
  // either runs: the caller starts nothing new that frame.
  bool Step();
  // Waits the given frames before the next gesture (a player who found nothing to do looks again later).
  void Wait(int frames) { wait_ = frames; }

  // A tap at a point of the logical screen (540 x 960, origin top-left).
  void TapScreen(engine::Vec2 screen);
  void TapWorld(engine::Vec2 world);
  void Drag(engine::Vec2 fromWorld, engine::Vec2 toWorld);
  void DragScreen(engine::Vec2 from, engine::Vec2 to);
  // The back key (Esc, the phone's back), which closes the open dialog.
  void Back();

  // The board exists, takes presses and no dialog holds its touches.
  bool BoardReady() const;
  // The rate prompt's mask takes every press until it is answered: "Later", as a player keen to go on.
  bool AnswerRatePrompt();
  // A reward panel (level up, unlock, welcome back) takes the board until it is closed: its close
  // button, which takes the plain reward, as a player keen to go on.
  bool ClosePanel();
  // Opens a box that has landed, those in the weapon row first: a shut box there shoots nothing.
  bool OpenBox();
  // Drags a plane from behind the weapon row onto another of its level, so that the row stays full;
  // with withinFrontRow, two of the row's when no other pair is left, leaving a gap for the next fill.
  bool Merge(bool withinFrontRow);
  // Whether two of the weapon row's planes may merge. Each row plane guards its own column, and the
  // slot a merge empties is refilled with the strongest plane behind the row: the merge waits until
  // that plane holds the column against the round's toughest enemy (row_strength), or the row's
  // pairs stay for a plane of their level built behind. A new player's board, with fewer slots
  // behind the row than the row has, has no other way up.
  bool MergesWithinFrontRow() const;
  // Puts the strongest plane off the weapon row into the row's empty or weakest slot.
  bool FillFrontRow();
  // A weapon-row slot is open and empty.
  bool FrontRowHasGap() const;
  // Moves the weapon row's planes behind it, deleting the weakest plane there when no slot is free.
  bool ClearFrontRow();
  // On a full board, deletes the weakest plane behind the weapon row of those from level lowest to
  // highest.
  bool DeleteWeakestBetween(int lowest, int highest);
  // On a full board, deletes its weakest plane wherever it is (a new player's slots are all in the
  // weapon row).
  bool DeleteWeakest();

  int merges = 0;  // merge gestures made

 private:
  GameManager& Board() const;
  engine::Vec2 Screen(engine::Vec2 world) const;
  // The weakest plane of level lowest or more, behind the weapon row unless withFrontRow.
  const NodeComponent* Weakest(int lowest, bool withFrontRow) const;
  // The strongest plane, behind the weapon row unless withFrontRow; the first found of its level.
  const NodeComponent* Strongest(bool withFrontRow) const;
  bool Delete(const NodeComponent* plane);

  engine::Engine& engine_;
  std::deque<engine::PointerEvent> steps_;
  int wait_ = 0;  // frames before the next gesture
};
