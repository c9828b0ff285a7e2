/*
 * Builds the HUD for a scene, handing it the item tables by pointer rather than as copies.
 */
#include "ui/hud_setup.h"

#include "board/game_tables.h"
#include "foundation/scene_setup.h"
#include "ui/hud_builder.h"
#include "ui/ui_game_manager.h"

void SetUpHud(SceneSetup& scene) {
  const GameTables& tables = scene.Tables<GameTables>();
  BuildHud(scene.engine(), {.ItemNodes = &tables.ItemNodes, .ItemImages = &tables.ItemImages});
}
