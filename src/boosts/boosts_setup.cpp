#include "boosts/boosts_setup.h"

#include <vector>

#include "boosts/bonus/bonus_builder.h"
#include "boosts/boost_builder.h"
#include "boosts/boost_manager.h"
#include "boosts/boost_tables.h"
#include "boosts/boosts_art.h"
#include "boosts/more_cash_builder.h"
#include "boosts/more_cash_manager.h"
#include "boosts/speed_up_builder.h"
#include "boosts/speed_up_manager.h"
#include "combat/game_data.h"
#include "combat/pool_register.h"
#include "combat/pop_effect.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "foundation/scene_setup.h"
#include "missions/reward_grants.h"
#include "ui/dialog_frame.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_game_manager.h"

namespace {

constexpr int BoostEffectOrder = 30;  // over the planes and the enemies

std::vector<PoolRegister::PoolData> BoostPools() {
  return {
      {PoolEnums::PoolId::FxUIDisplaySpeedUp,
       BurstPrefab(PoolEnums::PoolId::FxUIDisplaySpeedUp, boosts_art::SpeedLines, {9.0f, 9.0f}, 0.7f, BoostEffectOrder),
       1, true}};
}

}  // namespace

void SetUpBoosts(SceneSetup& scene) {
  engine::Engine& engine = scene.engine();
  const BoostTables& tables = scene.Tables<BoostTables>();
  if (GameData* data = GameData::InstanceAwake()) data->BoostData = &tables.Boosts;
  // The boosts' managers sit on an object of their own, made after the HUD, so that each starts
  // after the HUD has begun to listen for their state.
  engine::GameObject& managers = engine::CreateObject(engine, "Boosts");
  engine::CreateObject(engine, "Boost Pools").AddComponent<PoolRegister>(BoostPools());
  SpeedUpManager& speedUp = BuildSpeedUpDialog(engine, managers);
  MoreCashManager& moreCash = BuildMoreCashDialog(engine, managers);
  BoostManager& booster = BuildBoostDialog(engine, managers, tables.Boosts);
  BuildBonus(engine, managers, tables.Bonus);
  // The missions and the lucky wheel pay speed-up seconds and end the multiplied reward through the
  // boosts of whatever scene is loaded.
  RewardGrants::AddSpeedUp = [](int seconds) {
    if (SpeedUpManager* manager = SpeedUpManager::Instance) manager->AddSpeedUP(seconds);
  };
  RewardGrants::RefreshMultiRewardCoins = [] {
    if (MoreCashManager* manager = MoreCashManager::Instance) manager->RefreshMultiRewardCoins();
  };
  // The guided first game's speed-up step presses the dialog's diamond price, then its close button.
  TutorialManager::SpeedUp = {
      .IsOpen = [] { return SpeedUpManager::Instance != nullptr && SpeedUpManager::IsEnabled; },
      .PositionOfButton = [] {
        const SpeedUpManager* manager = SpeedUpManager::Instance;
        return manager != nullptr ? manager->GetPositionSpeedUpWithDiamonds() : engine::Vec2{};
      },
      .PositionOfClose = [] {
        const SpeedUpManager* manager = SpeedUpManager::Instance;
        return manager != nullptr ? manager->frame().PositionOfClose() : engine::Vec2{};
      }};
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) {
    BuildSpeedUpHub(engine, *hud);
    hud->SetPanelOpener(HudPanel::SpeedUp, [&speedUp] { speedUp.EnableHud(); });
    BuildMoreCashHub(engine, *hud);
    hud->SetPanelOpener(HudPanel::MoreCash, [&moreCash] { moreCash.EnableHud(); });
    hud->SetPanelOpener(HudPanel::BoostShop, [&booster] { booster.EnableHud(); });
  }
}
