// The level-up and unlock panels as a player meets them in the game scene: a merge that fills the
// experience bar, a merge that makes a plane level for the first time.
#include <gtest/gtest.h>

#include "combat/game_data.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/player_data.h"
#include "levelup/level_player_manager.h"
#include "levelup/reward_levelup.h"
#include "levelup/ui_unlock_manager.h"
#include "levelup/unlock_manager.h"
#include "panels_scene.h"
#include "engine/ui/button.h"
#include "ui/dialog_frame.h"

namespace {

using panels_test::PanelsScene;

class LevelUpPanel : public PanelsScene {
 protected:
  // Player level 3, one experience short of level 4, with two level 1 planes behind the weapon row
  // (no enemy is shot, so only the panel pays) and plane level 5 already reached.
  void SetUp() override {
    engine::SqlitePreferences store = Store();
    store.SetInt("PlayerLevel", 3);
    store.SetInt("PlayerExp", 12);
    store.SetInt("PlayerLevelUnlocked", 5);
    store.SetInt("ItemStatic-0-1", 1);
    store.SetInt("ItemStatic-1-1", 1);
    Start();
  }
  LevelPlayerManager& panel() { return *LevelPlayerManager::Instance; }
  // Merges the two planes, and plays until the star has landed and the panel's buttons work.
  void MergeToLevelUp() {
    Drag({0, 1}, {1, 1});
    Seconds(2.0f + LevelPlayerManager::OpeningSeconds);
  }
  RewardLevelup::RewardLevelUpProperty Reward() const { return GameData::Instance->RewardLevelup->GetReward(4); }
  // The coins a reward pays, times over, with room for what the new level 2 plane earns meanwhile.
  void ExpectCoinsOf(int times) {
    const double coins = static_cast<double>(Reward().coins_reward) * 1000.0 * times;  // the row is at unit 1
    ASSERT_EQ(Reward().coins_unit_reward, 1);
    EXPECT_EQ(PlayerData::CoinUnit, 0);
    EXPECT_GE(PlayerData::Coins, coins * 0.97) << "a lost wave may take 2 %";
    EXPECT_LE(PlayerData::Coins, coins + 100.0);
  }
};

TEST_F(LevelUpPanel, AMergeThatFillsTheBarOpensThePanelAndClosingPaysOnce) {
  MergeToLevelUp();
  EXPECT_EQ(PlayerData::Level, 4);
  ASSERT_TRUE(panel().frame().IsOpen());
  EXPECT_FALSE(board().IsTouchReady()) << "the board is still under the panel";
  EXPECT_EQ(panel().Level(), 4);
  EXPECT_FALSE(panel().is_animation_level);

  Tap(*panel().transform_close_reward);
  Seconds(3.0f);
  EXPECT_FALSE(panel().frame().IsOpen());
  EXPECT_EQ(PlayerData::Diamonds, Reward().diamond_reward);
  ExpectCoinsOf(1);
  panel().OnGetReward(1);
  Seconds(3.0f);
  EXPECT_EQ(PlayerData::Diamonds, Reward().diamond_reward) << "a closed panel pays nothing more";
}

TEST_F(LevelUpPanel, AWatchedVideoPaysTwiceAndASkippedOnePaysNothingAndLeavesThePanelOpen) {
  MergeToLevelUp();
  Tap(*panel().transform_double_reward);
  SkipVideo();
  Seconds(1.0f);
  EXPECT_TRUE(panel().frame().IsOpen());
  EXPECT_EQ(PlayerData::Diamonds, 0);

  Tap(*panel().transform_double_reward);
  WatchVideo();
  Seconds(3.0f);
  EXPECT_FALSE(panel().frame().IsOpen());
  EXPECT_EQ(PlayerData::Diamonds, 2 * Reward().diamond_reward);
  ExpectCoinsOf(2);
}

TEST_F(LevelUpPanel, ALevelReachedWhileThePanelShowsIsOfferedAfterIt) {
  MergeToLevelUp();
  panel().Init(5);
  EXPECT_EQ(panel().WaitingLevels(), 1);
  EXPECT_EQ(panel().Level(), 4);
  Tap(*panel().transform_close_reward);
  Seconds(2.0f + LevelPlayerManager::OpeningSeconds);
  EXPECT_TRUE(panel().frame().IsOpen());
  EXPECT_EQ(panel().Level(), 5);
  EXPECT_EQ(panel().WaitingLevels(), 0);
}

class UnlockPanel : public PanelsScene {
 protected:
  // Plane level 1 is all the player has reached; four of them, two in each row.
  void SetUp() override {
    engine::SqlitePreferences store = Store();
    store.SetInt("PlayerLevel", 3);
    store.SetInt("PlayerLevelUnlocked", 1);
    for (const char* slot : {"ItemStatic-0-0", "ItemStatic-1-0", "ItemStatic-0-1", "ItemStatic-1-1"}) store.SetInt(slot, 1);
    Start();
  }
  UnlockManager& unlock() { return *UnlockManager::Instance; }
};

TEST_F(UnlockPanel, TheFirstMergeIntoANewLevelOpensThePanelOnceAndItsCloseButtonPays) {
  Drag({0, 1}, {1, 1});
  Seconds(1.0f);
  ASSERT_TRUE(unlock().frame().IsOpen());
  EXPECT_EQ(unlock().Level(), 2);
  EXPECT_EQ(Store().GetInt("PlayerLevelUnlocked", 0), 2);
  Seconds(UIUnlockManager::EntrySeconds);
  EXPECT_FALSE(unlock().view().is_running_unlocked);
  EXPECT_EQ(unlock().view().NameItem_->text(), ApplicationLanguage::GetItemName(2));
  EXPECT_GT(unlock().view().ProcessBarEarning_->fillAmount(), 0.0f);

  const double before = PlayerData::Coins;
  Tap(unlock().frame().closeButton());
  Seconds(3.0f);
  EXPECT_FALSE(unlock().frame().IsOpen());
  EXPECT_GE(PlayerData::Coins - before, 15.0) << "level 2's unlock reward";

  Drag({0, 0}, {1, 0});
  Seconds(2.0f);
  EXPECT_FALSE(unlock().frame().IsOpen()) << "level 2 was reached before";
  EXPECT_EQ(unlock().WaitingLevels(), 0);
}

TEST_F(UnlockPanel, AWatchedVideoDoublesTheReward) {
  Drag({0, 1}, {1, 1});
  Seconds(1.0f + UIUnlockManager::EntrySeconds);
  const double before = PlayerData::Coins;
  unlock().view().WatchAdsDoubleReward();
  WatchVideo();
  Seconds(3.0f);
  EXPECT_FALSE(unlock().frame().IsOpen());
  EXPECT_GE(PlayerData::Coins - before, 30.0);
}

}  // namespace
