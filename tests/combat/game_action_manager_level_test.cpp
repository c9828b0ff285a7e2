// Merge experience and the player level: the bar fills, a full bar raises the level once per call
// and the board opens the slots of the new level; everything survives a reload.
#include <gtest/gtest.h>

#include <climits>

#include "board/board_scene.h"
#include "combat/game_action_manager.h"
#include "foundation/contains.h"
#include "foundation/game_config.h"
#include "foundation/player_data.h"

namespace {

// Level 1 opens 4 slots and needs 3 experience, level 2 opens 8 and needs 5, level 3 is the top.
BoardScene::Options ThreeLevels() {
  BoardScene::Options options;
  options.levels = {{.Level = 1, .LevelUpExp = 3, .MaxItem = 4},
                    {.Level = 2, .LevelUpExp = 5, .MaxItem = 8},
                    {.Level = 3, .LevelUpExp = 0, .MaxItem = 12}};
  return options;
}

class PlayerLevel : public testing::Test {
 protected:
  PlayerLevel() {
    effects = &engine::CreateObject(scene.engine, "Effects").AddComponent<GameActionManager>();
    scene.PlayFrames(1);
  }

  // What the next start would read.
  static void Reload() {
    PlayerData::Level = -1;
    PlayerData::Exp = -1;
    PlayerData::Load();
  }

  BoardScene scene{nullptr, ThreeLevels()};
  GameActionManager* effects = nullptr;
};

TEST_F(PlayerLevel, ExperienceFillsTheBarAndAFullBarRaisesTheLevelOnceCarryingTheRest) {
  struct Case {
    int exp;
    int level;
    int remaining;
  };
  // From level 1 with nothing: 2 stays below 3; 4 leaves 1; 9 is more than two levels need, yet
  // one call raises one level and keeps 6, over the 5 that level 2 needs.
  for (const Case& c : {Case{2, 1, 2}, Case{3, 2, 0}, Case{4, 2, 1}, Case{9, 2, 6}}) {
    SCOPED_TRACE(c.exp);
    PlayerData::Level = 1;
    PlayerData::Exp = 0;
    Contains::ExpNeedReach = 3;
    effects->SetExp(c.exp);
    Reload();
    EXPECT_EQ(PlayerData::Level, c.level);
    EXPECT_EQ(PlayerData::Exp, c.remaining);
    EXPECT_EQ(Contains::ExpNeedReach, c.level == 1 ? 3 : 5);
  }
}

TEST_F(PlayerLevel, ALevelUpOpensTheNewLevelsSlotsAsFreeSlots) {
  ASSERT_EQ(scene.board->MaxNodeActive(), 4);
  scene.PlacePlane(1, 0, 0);
  effects->SetExp(3);
  EXPECT_EQ(PlayerData::Level, 2);
  EXPECT_EQ(scene.board->MaxNodeActive(), 8);
  EXPECT_EQ(scene.board->FreeSlots().size(), 7u);
  EXPECT_EQ(scene.LevelAt(0, 0), 1) << "the plane stays where it was";
}

TEST_F(PlayerLevel, TheTopLevelTakesNoMoreExperience) {
  ASSERT_EQ(GameConfig::MaxLevel_, 3);
  PlayerData::Level = 3;
  PlayerData::Exp = 0;
  PlayerData::SaveLevel();
  PlayerData::SaveExp();
  Contains::ExpNeedReach = 0;
  effects->SetExp(10);
  effects->LevelUp();
  Reload();
  EXPECT_EQ(PlayerData::Level, 3);
  EXPECT_EQ(PlayerData::Exp, 0);
}

TEST_F(PlayerLevel, ASavedExperienceAtTheIntLimitStopsThereInsteadOfOverflowing) {
  PlayerData::Level = 1;
  PlayerData::Exp = INT_MAX;  // as a tampered save may hold it
  Contains::ExpNeedReach = 3;
  effects->SetExp(5);
  EXPECT_EQ(PlayerData::Level, 2);
  EXPECT_EQ(PlayerData::Exp, INT_MAX - 3);
}

}  // namespace
