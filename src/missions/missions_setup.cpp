/*
 * Puts the mission manager in the scene first, then builds the dialog from the same tables and
 * gives the HUD two callbacks, one to open it and one for the badge.
 */
#include "missions/missions_setup.h"

#include "engine/game_object.h"
#include "foundation/scene_setup.h"
#include "missions/mission_builder.h"
#include "missions/mission_data.h"
#include "missions/mission_manager.h"
#include "missions/ui_mission_manager.h"
#include "ui/ui_game_manager.h"

void SetUpMissions(SceneSetup& scene) {
  const MissionTables& tables = scene.Tables<MissionTables>();
  scene.managers().AddComponent<MissionManager>(tables);
  UIMissionManager& dialog = BuildMissionDialog(scene.engine(), scene.managers(), tables);
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) {
    hud->SetPanelOpener(HudPanel::Mission, [&dialog] { dialog.EnableHud(); });
    // Instance is looked up on each call, and a null one reads as nothing completed.
    hud->IsHaveMissionCompleted = [] {
      const MissionManager* missions = MissionManager::Instance;
      return missions != nullptr && missions->IsHaveMissionCompleted();
    };
  }
}
