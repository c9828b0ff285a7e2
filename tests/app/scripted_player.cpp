#include "scripted_player.h"

#include <cmath>

#include "board/box_behaviour.h"
#include "board/game_manager.h"
#include "board/item_node_data.h"
#include "board/item_node_group_data.h"
#include "board/node_component.h"
#include "combat/game_data.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/dialog_frame.h"
#include "ui/ui_message_manager.h"

namespace {

constexpr int DragMoves = 4;
constexpr int PauseFrames = 6;  // between actions, so that drops and drop-ins settle
constexpr engine::Vec2 DeleteArea{3.9f, -9.1f};

// Visits every plane (an opened occupant) of the open slots.
template <class Visit>
void ForEachPlane(const GameManager& board, Visit visit) {
  for (int x = 0; x < board.Column(); ++x) {
    for (int y = 0; y < board.Row(); ++y) {
      NodeComponent* node = board.GetNodeInGrid(x, y);
      if (node != nullptr && !node->IsBusy()) visit(*node, x, y);
    }
  }
}

}  // namespace

GameManager& ScriptedPlayer::Board() const { return *GameManager::Instance; }

engine::Vec2 ScriptedPlayer::Screen(engine::Vec2 world) const {
  return engine::Camera::main()->WorldToScreenPoint(world);
}

void ScriptedPlayer::Tap(engine::Vec2 world) {
  steps_.push_back({engine::PointerPhase::Down, Screen(world)});
  steps_.push_back({engine::PointerPhase::Up, Screen(world)});
}

void ScriptedPlayer::Drag(engine::Vec2 from, engine::Vec2 to) {
  steps_.push_back({engine::PointerPhase::Down, Screen(from)});
  for (int i = 1; i <= DragMoves; ++i) {
    steps_.push_back({engine::PointerPhase::Move, Screen(engine::Lerp(from, to, static_cast<float>(i) / DragMoves))});
  }
  steps_.push_back({engine::PointerPhase::Up, Screen(to)});
}

void ScriptedPlayer::Frame() {
  if (GameManager::Instance == nullptr) return;
  if (!steps_.empty()) {
    engine_.input().Feed(steps_.front());
    steps_.pop_front();
    if (steps_.empty()) wait_ = PauseFrames;
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (AnswerRatePrompt() || ClosePanel()) return;
  if (!Board().IsReady() || !Board().IsTouchReady()) return;
  if (OpenBox()) return;
  if (!keepFrontRow) {
    ClearFrontRow();
    return;
  }
  if (Merge() || FillFrontRow() || Buy()) return;
  MakeRoom();
}

// The rate prompt's mask takes every press until it is answered: "Later", as a player keen to go on.
bool ScriptedPlayer::AnswerRatePrompt() {
  const auto* messages = engine_.FindObjectOfType<UIMessageManager>();
  if (messages == nullptr) return false;
  const UIMessageManagerParts& parts = messages->Parts();
  if (parts.transform_rate_hud == nullptr || !parts.transform_rate_hud->gameObject().activeInHierarchy()) return false;
  const engine::Vec2 later = parts.label_rate_later->transform().position();
  steps_.push_back({engine::PointerPhase::Down, later});
  steps_.push_back({engine::PointerPhase::Up, later});
  return true;
}

// A reward panel (level up, unlock, welcome back) takes the board until it is closed: its close
// button, which takes the plain reward, as a player keen to go on.
bool ScriptedPlayer::ClosePanel() {
  std::vector<DialogFrame*> frames;
  engine_.FindObjectsOfType(frames);
  for (DialogFrame* frame : frames) {
    if (!frame->IsOpen()) continue;
    const engine::Vec2 close = frame->closeButton().transform().position();
    steps_.push_back({engine::PointerPhase::Down, close});
    steps_.push_back({engine::PointerPhase::Up, close});
    wait_ = 0;
    return true;
  }
  return false;
}

bool ScriptedPlayer::OpenBox() {
  const GameManager& board = Board();
  for (int x = 0; x < board.Column(); ++x) {
    for (int y = 0; y < board.Row(); ++y) {
      const auto* box = dynamic_cast<const BoxBehaviour*>(board.GetNodeInGrid(x, y));
      if (box != nullptr && box->IsReady) {
        Tap(board.GetPositionWithIndex(x, y));
        return true;
      }
    }
  }
  return false;
}

// Drags a plane off the weapon row onto another of its level, so that the weapon row stays full.
bool ScriptedPlayer::Merge() {
  const GameManager& board = Board();
  const NodeComponent* from = nullptr;
  const NodeComponent* onto = nullptr;
  ForEachPlane(board, [&](const NodeComponent& a, int, int ay) {
    if (from != nullptr || ay == 0 || a.GetLevel() >= 30) return;
    ForEachPlane(board, [&](const NodeComponent& b, int, int) {
      if (from != nullptr || &a == &b || a.GetLevel() != b.GetLevel()) return;
      from = &a;
      onto = &b;
    });
  });
  if (from == nullptr) return false;
  Drag(board.GetPositionWithIndex(from->GetIndexX(), from->GetIndexY()),
       board.GetPositionWithIndex(onto->GetIndexX(), onto->GetIndexY()));
  ++merged;
  return true;
}

// Puts the strongest plane off the weapon row into the row's empty or weakest slot.
bool ScriptedPlayer::FillFrontRow() {
  const GameManager& board = Board();
  const NodeComponent* best = nullptr;
  ForEachPlane(board, [&](const NodeComponent& node, int, int y) {
    if (y != 0 && (best == nullptr || node.GetLevel() > best->GetLevel())) best = &node;
  });
  if (best == nullptr) return false;
  int target = -1;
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

// Moves the weapon row's planes behind it, deleting the weakest plane there when no slot is free.
bool ScriptedPlayer::ClearFrontRow() {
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
  const NodeComponent* weakest = nullptr;
  ForEachPlane(board, [&](const NodeComponent& node, int, int y) {
    if (y != 0 && (weakest == nullptr || node.GetLevel() < weakest->GetLevel())) weakest = &node;
  });
  const NodeComponent& removed = weakest != nullptr ? *weakest : *shooter;
  Drag(board.GetPositionWithIndex(removed.GetIndexX(), removed.GetIndexY()), DeleteArea);
  return true;
}

// A full board that cannot merge deletes its weakest plane behind the weapon row, once the coins
// would buy a stronger one.
bool ScriptedPlayer::MakeRoom() {
  const GameManager& board = Board();
  if (board.IsFreeIndexGrid()) return false;
  const NodeComponent* weakest = nullptr;
  ForEachPlane(board, [&](const NodeComponent& node, int, int y) {
    if (y != 0 && (weakest == nullptr || node.GetLevel() < weakest->GetLevel())) weakest = &node;
  });
  const int buyable = BuyableLevel();
  if (weakest == nullptr || buyable <= weakest->GetLevel()) return false;
  Drag(board.GetPositionWithIndex(weakest->GetIndexX(), weakest->GetIndexY()), DeleteArea);
  return true;
}

// The highest level of the three below the best level reached that the coins pay for at the shop's
// price, or 0.
int ScriptedPlayer::BuyableLevel() const {
  const GameData* data = GameData::Instance;
  if (data == nullptr || data->ItemDataGroup == nullptr) return 0;
  for (int level = std::max(PlayerData::LastLevelUnlocked - 2, 1); level >= 1; --level) {
    double price = 0.0;
    int unit = 0;
    PriceOf(level, price, unit);
    if (Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, price, unit)) return level;
  }
  return 0;
}

void ScriptedPlayer::PriceOf(int level, double& price, int& unit) const {
  const ItemNodeData& row = *GameData::Instance->ItemDataGroup->GetDataItemWithLevel(level);
  price = row.Prices *
          std::pow(static_cast<double>(row.PricesCoefficient), PlayerData::GetNumberBuyItemProfitCoefficient(level));
  unit = row.PricesUnit;
  Helper::FixUnit(price, unit);
}

bool ScriptedPlayer::Buy() {
  GameManager& board = Board();
  ApplicationManager* application = ApplicationManager::Instance;
  const int level = BuyableLevel();
  if (!board.IsFreeIndexGrid() || application == nullptr || level == 0) return false;
  double price = 0.0;
  int unit = 0;
  PriceOf(level, price, unit);
  application->IsMinusCurrency(price, unit, CurrencyEnums::CurrencyId::Cash);
  PlayerData::SaveItemProfitCoefficient(level, PlayerData::GetNumberBuyItemProfitCoefficient(level) + 1);
  board.SetBoxReward(level);
  ++bought;
  wait_ = PauseFrames;
  return true;
}
