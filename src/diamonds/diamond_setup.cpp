/*
 * Builds the diamond dialog from the free pack's row and hands the HUD its opener; without an
 * awake HUD, the dialog is built but gets no opener.
 */
#include "diamonds/diamond_setup.h"

#include "diamonds/diamond_builder.h"
#include "diamonds/diamond_manager.h"
#include "diamonds/diamond_pack_data.h"
#include "foundation/scene_setup.h"
#include "ui/ui_game_manager.h"

void SetUpDiamonds(SceneSetup& scene) {
  const DiamondShopTables& tables = scene.Tables<DiamondShopTables>();
  DiamondManager& diamonds = BuildDiamondDialog(scene.engine(), scene.managers(), tables.FreePack);
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) {
    // The opener holds a reference, so the dialog must outlive it.
    hud->SetPanelOpener(HudPanel::DiamondsShop, [&diamonds] { diamonds.EnableHud(); });
  }
}
