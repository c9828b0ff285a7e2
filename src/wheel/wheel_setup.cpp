/*
 * Builds the lucky wheel over its table of slices and hooks it to the HUD; with no HUD awake the
 * dialog is still built.
 */
#include "wheel/wheel_setup.h"

#include "foundation/scene_setup.h"
#include "ui/ui_game_manager.h"
#include "wheel/wheel_builder.h"
#include "wheel/wheel_lucky_data.h"
#include "wheel/wheel_lucky_manager.h"

void SetUpWheel(SceneSetup& scene) {
  const WheelLuckyData& data = scene.Tables<WheelLuckyData>();
  WheelLuckyManager& wheel = BuildWheelDialog(scene.engine(), scene.managers(), data);
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) {
    // Held by reference, so the manager must outlive this opener.
    hud->SetPanelOpener(HudPanel::WheelLucky, [&wheel] { wheel.EnableWheelLuckyManager(); });
  }
}
