#include "boosts/boosts_setup.h"

#include <vector>

#include "boosts/boosts_art.h"
#include "boosts/speed_up_builder.h"
#include "boosts/speed_up_manager.h"
#include "combat/pool_register.h"
#include "combat/pop_effect.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "foundation/scene_setup.h"
#include "ui/ui_game_manager.h"

namespace {

constexpr int EffectOrder = 30;  // over the planes and the enemies

std::vector<PoolRegister::PoolData> BoostPools() {
  return {{PoolEnums::PoolId::FxUIDisplaySpeedUp,
           BurstPrefab(PoolEnums::PoolId::FxUIDisplaySpeedUp, boosts_art::SpeedLines, {9.0f, 9.0f}, 0.7f, EffectOrder),
           1, true}};
}

}  // namespace

void SetUpBoosts(SceneSetup& scene) {
  engine::Engine& engine = scene.engine();
  // The boosts' managers sit on an object of their own, made after the HUD, so that each starts
  // after the HUD has begun to listen for their state.
  engine::GameObject& managers = engine.CreateObject("Boosts");
  engine.CreateObject("Boost Pools").AddComponent<PoolRegister>(BoostPools());
  SpeedUpManager& speedUp = BuildSpeedUpDialog(engine, managers);
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) {
    BuildSpeedUpHub(engine, *hud);
    hud->SetPanelOpener(HudPanel::SpeedUp, [&speedUp] { speedUp.EnableHud(); });
  }
}
