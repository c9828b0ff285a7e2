/*
 * Turns decisions about the board into queued pointer events and feeds them to the engine's input
 * one per frame. Each move reads the board as it stands, picks its planes or slots, and queues a
 * single tap or drag; true means a gesture was queued, not that the game accepted it. The caller
 * runs Step each frame and asks for a new move only once it returns false, since the board changes
 * only as the events are played. Most moves use Board(), which dereferences GameManager::Instance,
 * so BoardReady has to hold first.
 */
#include "simulate/board_hand.h"

#include <vector>

#include "board/box_behaviour.h"
#include "board/game_manager.h"
#include "board/node_component.h"
#include "engine/camera.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/player_data.h"
#include "simulate/row_strength.h"
#include "ui/dialog_frame.h"
#include "ui/ui_message_manager.h"

namespace {

// A drag takes six events: the press, moves at 1/4, 2/4, 3/4 and 4/4 of the way, and the release.
// The last move already lies on the target.
constexpr int DragMoves = 4;
constexpr engine::Vec2 DeleteArea{3.9f, -9.1f};

// Visits every plane (an opened occupant) of the open slots.
template <class Visit>
void ForEachPlane(const GameManager& board, Visit visit) {
  for (int x = 0; x < board.Column(); ++x) {
    for (int y = 0; y < board.Row(); ++y) {
      NodeComponent* node = board.GetNodeInGrid(x, y);
      // The visitor cannot stop the walk; its return only ends the visit to one plane. Searches
      // therefore test for themselves whether they have already found something.
      if (node != nullptr && !node->IsBusy()) visit(*node, x, y);
    }
  }
}

}  // namespace

GameManager& BoardHand::Board() const { return *GameManager::Instance; }

engine::Vec2 BoardHand::Screen(engine::Vec2 world) const { return engine::Camera::main()->WorldToScreenPoint(world); }

// Queued events go before the pause. A tap feeds its two events in frames 1 and 2, counts wait_
// from 6 down to 0 in frames 3 to 8, and frame 9 returns false.
bool BoardHand::Step() {
  if (!steps_.empty()) {
    engine::InputOf(engine_).Feed(steps_.front());
    steps_.pop_front();
    if (steps_.empty()) wait_ = PauseFrames;
    return true;
  }
  if (wait_ > 0) {
    --wait_;
    return true;
  }
  return false;
}

void BoardHand::TapScreen(engine::Vec2 screen) {
  steps_.push_back({engine::PointerPhase::Down, screen});
  steps_.push_back({engine::PointerPhase::Up, screen});
}

void BoardHand::TapWorld(engine::Vec2 world) { TapScreen(Screen(world)); }

// Both ends become screen points now, when the drag is queued, not when its events are fed.
void BoardHand::Drag(engine::Vec2 fromWorld, engine::Vec2 toWorld) { DragScreen(Screen(fromWorld), Screen(toWorld)); }

void BoardHand::DragScreen(engine::Vec2 from, engine::Vec2 to) {
  steps_.push_back({engine::PointerPhase::Down, from});
  for (int i = 1; i <= DragMoves; ++i) {
    steps_.push_back({engine::PointerPhase::Move, engine::Lerp(from, to, static_cast<float>(i) / DragMoves)});
  }
  steps_.push_back({engine::PointerPhase::Up, to});
}

// Skips the queue: the key is fed at once, and only the pause is left for Step.
void BoardHand::Back() {
  engine::InputOf(engine_).FeedBack();
  wait_ = PauseFrames;
}

bool BoardHand::BoardReady() const {
  const GameManager* board = GameManager::Instance;
  return board != nullptr && board->IsReady() && board->IsTouchReady();
}

bool BoardHand::AnswerRatePrompt() {
  const auto* messages = engine::FindObjectOfType<UIMessageManager>(engine_);
  if (messages == nullptr) return false;
  const UIMessageManagerParts& parts = messages->Parts();
  if (parts.transform_rate_hud == nullptr || !parts.transform_rate_hud->gameObject().activeInHierarchy()) return false;
  TapScreen(parts.label_rate_later->transform().position());
  return true;
}

bool BoardHand::ClosePanel() {
  std::vector<DialogFrame*> frames;
  engine::FindObjectsOfType(engine_, frames);
  // Only the first open frame is tapped; with several open, each needs a call of its own.
  for (const DialogFrame* frame : frames) {
    if (!frame->IsOpen()) continue;
    TapScreen(frame->closeButton().transform().position());
    return true;
  }
  return false;
}

bool BoardHand::OpenBox() {
  const GameManager& board = Board();
  for (int y = 0; y < board.Row(); ++y) {
    for (int x = 0; x < board.Column(); ++x) {
      // An empty slot gives null, which dynamic_cast passes on as null, so it is skipped like a
      // plane.
      const auto* box = dynamic_cast<const BoxBehaviour*>(board.GetNodeInGrid(x, y));
      if (box != nullptr && box->IsReady) {
        TapWorld(board.GetPositionWithIndex(x, y));
        return true;
      }
    }
  }
  return false;
}

bool BoardHand::Merge(bool withinFrontRow) {
  const GameManager& board = Board();
  const NodeComponent* from = nullptr;
  const NodeComponent* onto = nullptr;
  // The first pass takes a plane from behind the row and a partner anywhere. A pair with either
  // plane behind the row is found there, so the second pass can only find two planes of the row.
  for (const bool fromBehind : {true, false}) {
    if (!fromBehind && !withinFrontRow) break;
    ForEachPlane(board, [&](const NodeComponent& a, int, int ay) {
      if (from != nullptr || (fromBehind && ay == 0) || a.GetLevel() >= TopPlaneLevel) return;
      ForEachPlane(board, [&](const NodeComponent& b, int, int) {
        // Without the address test each plane would match itself.
        if (from != nullptr || &a == &b || a.GetLevel() != b.GetLevel()) return;
        from = &a;
        onto = &b;
      });
    });
    if (from != nullptr) break;
  }
  if (from == nullptr) return false;
  Drag(board.GetPositionWithIndex(from->GetIndexX(), from->GetIndexY()),
       board.GetPositionWithIndex(onto->GetIndexX(), onto->GetIndexY()));
  ++merges;
  return true;
}

bool BoardHand::MergesWithinFrontRow() const {
  const GameManager& board = Board();
  int slotsBehind = 0;
  for (int y = 1; y < board.Row(); ++y) {
    for (int x = 0; x < board.Column(); ++x) slotsBehind += board.IsOutOfMaxBase(x, y) ? 0 : 1;
  }
  // With 5 columns and 4 open slots behind, the answer is true at once; with 5 or more, the refill
  // plane decides, and having none means false.
  if (slotsBehind < board.Column()) return true;
  const NodeComponent* refill = Strongest(false);
  return refill != nullptr && row_strength::HoldsColumn(refill->GetLevel(), PlayerData::LevelRound);
}

const NodeComponent* BoardHand::Strongest(bool withFrontRow) const {
  const NodeComponent* strongest = nullptr;
  ForEachPlane(Board(), [&](const NodeComponent& node, int, int y) {
    if ((y == 0 && !withFrontRow) || (strongest != nullptr && node.GetLevel() <= strongest->GetLevel())) return;
    strongest = &node;
  });
  return strongest;
}

bool BoardHand::FillFrontRow() {
  const GameManager& board = Board();
  const NodeComponent* best = Strongest(false);
  if (best == nullptr) return false;
  int target = -1;
  // Starting at best's own level means only a strictly weaker plane is replaced. With best at 7
  // and a row of 5, 3, 7 the target is column 1; an empty slot ends the scan and wins over it.
  int weakest = best->GetLevel();
  for (int x = 0; x < board.Column(); ++x) {
    if (board.IsOutOfMaxBase(x, 0)) continue;
    const NodeComponent* node = board.GetNodeInGrid(x, 0);
    if (node == nullptr) {
      target = x;
      break;
    }
    if (!node->IsBusy() && node->GetLevel() < weakest) {
      weakest = node->GetLevel();
      target = x;
    }
  }
  if (target < 0) return false;
  Drag(board.GetPositionWithIndex(best->GetIndexX(), best->GetIndexY()), board.GetPositionWithIndex(target, 0));
  return true;
}

bool BoardHand::FrontRowHasGap() const {
  const GameManager& board = Board();
  for (int x = 0; x < board.Column(); ++x) {
    if (!board.IsOutOfMaxBase(x, 0) && board.GetNodeInGrid(x, 0) == nullptr) return true;
  }
  return false;
}

const NodeComponent* BoardHand::Weakest(int lowest, bool withFrontRow) const {
  const NodeComponent* weakest = nullptr;
  ForEachPlane(Board(), [&](const NodeComponent& node, int, int y) {
    if ((y == 0 && !withFrontRow) || node.GetLevel() < lowest) return;
    if (weakest == nullptr || node.GetLevel() < weakest->GetLevel()) weakest = &node;
  });
  return weakest;
}

// Makes one gesture per call, so clearing the row takes repeated calls. When nothing is free
// behind, this call only deletes a plane to make room, or the row's own plane if none stands
// behind.
bool BoardHand::ClearFrontRow() {
  const GameManager& board = Board();
  const NodeComponent* shooter = nullptr;
  for (int x = 0; x < board.Column() && shooter == nullptr; ++x) {
    const NodeComponent* node = board.GetNodeInGrid(x, 0);
    if (node != nullptr && !node->IsBusy()) shooter = node;
  }
  if (shooter == nullptr) return false;
  for (int y = 1; y < board.Row(); ++y) {
    for (int x = 0; x < board.Column(); ++x) {
      if (board.IsOutOfMaxBase(x, y) || board.GetNodeInGrid(x, y) != nullptr) continue;
      Drag(board.GetPositionWithIndex(shooter->GetIndexX(), 0), board.GetPositionWithIndex(x, y));
      return true;
    }
  }
  const NodeComponent* weakest = Weakest(1, false);
  const NodeComponent& removed = weakest != nullptr ? *weakest : *shooter;
  Drag(board.GetPositionWithIndex(removed.GetIndexX(), removed.GetIndexY()), DeleteArea);
  return true;
}

bool BoardHand::DeleteWeakestBetween(int lowest, int highest) {
  if (Board().IsFreeIndexGrid()) return false;
  const NodeComponent* weakest = Weakest(lowest, false);
  // With lowest 3 and highest 5, planes of 2, 4 and 6 behind the row lose the 4; with only 2 and 6
  // the candidate is 6, above highest, and nothing is deleted.
  return weakest != nullptr && weakest->GetLevel() <= highest && Delete(weakest);
}

bool BoardHand::DeleteWeakest() { return !Board().IsFreeIndexGrid() && Delete(Weakest(1, true)); }

bool BoardHand::Delete(const NodeComponent* plane) {
  if (plane == nullptr) return false;
  Drag(Board().GetPositionWithIndex(plane->GetIndexX(), plane->GetIndexY()), DeleteArea);
  return true;
}
