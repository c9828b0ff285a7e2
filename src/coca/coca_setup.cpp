/*
 * Builds the exchange and lets the HUD's panel button open it; without a HUD the dialog is still
 * built.
 */
#include "coca/coca_setup.h"

#include "coca/coca_builder.h"
#include "coca/coca_manager.h"
#include "foundation/scene_setup.h"
#include "ui/ui_game_manager.h"

void SetUpCoca(SceneSetup& scene) {
  CocaManager& coca = BuildCocaDialog(scene.engine(), scene.managers());
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) {
    hud->SetPanelOpener(HudPanel::TradeCoca, [&coca] { coca.EnableHud(); });
  }
}
