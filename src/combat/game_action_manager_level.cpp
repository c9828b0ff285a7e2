// The player's experience and level: merges fill the bar, a full bar raises the level and the board
// opens the slots of the new level.
#include <algorithm>

#include "board/game_manager.h"
#include "combat/game_action_manager.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "foundation/game_config.h"
#include "foundation/mission_manager_extension.h"
#include "foundation/player_data.h"
#include "foundation/saturating.h"
#include "levelup/level_player_manager.h"
#include "ui/ui_game_manager.h"

namespace {

constexpr int FirstLevelWithLevelMissions = 3;

}  // namespace

void GameActionManager::SetExp(int exp) {
  if (PlayerData::Level == GameConfig::MaxLevel_) return;
  PlayerData::Exp = SaturatingAdd(PlayerData::Exp, exp);
  // A need below one means the level table has no row for this level: the bar is full for good,
  // and raising the level on every merge would skip through levels the table does not know.
  if (Contains::ExpNeedReach >= 1 && PlayerData::Exp >= Contains::ExpNeedReach) {
    PlayerData::Exp -= Contains::ExpNeedReach;
    LevelUp();
  }
  PlayerData::SaveExp();
  if (UIGameManager* hud = UIGameManager::Instance) hud->UpdateTextExp();
}

void GameActionManager::LevelUp() {
  PlayerData::Level = std::clamp(SaturatingAdd(PlayerData::Level, 1), 0, GameConfig::MaxLevel_);
  PlayerData::SaveLevel();
  if (UIGameManager* hud = UIGameManager::Instance) hud->UpdateTextLevel();
  if (ApplicationManager* application = ApplicationManager::Instance) application->LoadLevelParameter();
  if (GameManager* board = GameManager::Instance) {
    board->InstanceBase();
    board->UpdateFreeList();
  }
  if (LevelPlayerManager* panel = LevelPlayerManager::InstanceAwake()) panel->Init(PlayerData::Level);
  if (PlayerData::Level >= FirstLevelWithLevelMissions) {
    MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::ReachLevel);
  }
}
