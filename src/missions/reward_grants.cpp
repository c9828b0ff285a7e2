/*
 * Pays out rewards by sending an id and an amount to one handler per kind, which passes them on to
 * the feature behind it. Features are found at the moment of payment, through singletons or
 * through callbacks that may be empty. Diamonds, boxes and cash have a second route, straight to
 * the player's stored values, for when the first is absent.
 */
#include "missions/reward_grants.h"

#include "board/game_manager.h"
#include "board/image_tables.h"
#include "combat/game_action_manager.h"
#include "engine/log.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_manager.h"
#include "foundation/player_data.h"
#include "foundation/saturating.h"
#include "ui/ui_game_manager.h"

namespace {

// Rewards start their flight at the middle of the field, world units.
constexpr engine::Vec2 FlightStart{0.0f, 0.0f};

}  // namespace

void RewardGrants::Grant(const engine::Component& from, RewardEnums::RewardId id, int value, int unit) {
  switch (id) {
    case RewardEnums::RewardId::X5RewardCoins: OnGetX5RewardCoins(value); return;
    case RewardEnums::RewardId::Diamonds: OnGetDiamonds(from, value); return;
    case RewardEnums::RewardId::SpeedUp: OnGetSpeedUp(value); return;
    case RewardEnums::RewardId::Box: OnGetBox(value); return;
    case RewardEnums::RewardId::Cash: OnGetCash(value, unit); return;
  }
}

void RewardGrants::OnGetX5RewardCoins(int seconds) {
  // The seconds go in first, since the callback then starts the bonus's countdown.
  if (GameActionManager* actions = GameActionManager::Instance) actions->SetMultiRewardCoins(seconds);
  if (RefreshMultiRewardCoins) RefreshMultiRewardCoins();
}

void RewardGrants::OnGetDiamonds(const engine::Component& from, int quantity) {
  GameActionManager* actions = GameActionManager::Instance;
  const UIGameManager* hud = UIGameManager::Instance;
  // The effect needs the action manager to run it and the HUD for its target. The return keeps the
  // direct credit below from running as well.
  if (actions != nullptr && hud != nullptr) {
    actions->InstanceFxDiamonds(FlightStart, hud->GetPositionHubDiamonds(), quantity);
    return;
  }
  // The saturating sum stops at the limit instead of overflowing.
  PlayerData::Diamonds = SaturatingAdd(PlayerData::Diamonds, quantity);
  PlayerData::SaveDiamonds();
  ActionManagerExtension::PostActionEvent(&from, ActionEnums::ActionID::RefreshUIDiamonds);
}

void RewardGrants::OnGetSpeedUp(int seconds) {
  if (AddSpeedUp) {
    AddSpeedUp(seconds);
  } else {
    engine::LogWarning("RewardGrants > OnGetSpeedUp(), log: no speed-up boost in the scene, {0} s not paid", seconds);
  }
}

void RewardGrants::OnGetBox(int quantity) {
  if (quantity <= 0) return;
  // Kept to tell whether a box had to wait. With 2 owed before and 3 granted without a board, the
  // count becomes 5 and the message reports 5; if the count stays at 2, no message appears.
  const int owedBefore = PlayerData::OwedRewardBoxes;
  if (GameManager* board = GameManager::Instance) {
    for (int box = 0; box < quantity; ++box) board->SetRandomReward();
  } else {
    PlayerData::AddOwedRewardBoxes(quantity);  // they drop once a board starts
  }
  if (PlayerData::OwedRewardBoxes <= owedBefore) return;
  if (ApplicationManager* app = ApplicationManager::Instance) app->AlertBoxesWait(PlayerData::OwedRewardBoxes);
}

void RewardGrants::OnGetCash(int value, int unit) {
  if (GameManager* board = GameManager::Instance) {
    board->FxEarnCoin(value, unit, FlightStart);
  } else if (ApplicationManager* app = ApplicationManager::Instance) {
    app->AddGold(value, unit);
    PlayerData::SaveCoins();
  }
}

