#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "hud_board_fixture.h"
#include "ui/hud_layout.h"

namespace hud_test {
namespace {

class HudTapBoxOnTheBoard : public HudOverBoard {};

TEST_F(HudTapBoxOnTheBoard, ATapPaysThePriceRaisesTheNextAndDropsAShopBox) {
  PlayerData::Coins = 100.0;
  TapScreen(hud_layout::TapBox);
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 70.0);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(1), 1);
  EXPECT_NEAR(hud->price, 30.0 * 1.15f, 1e-6);
  EXPECT_TRUE(messages->shown.empty());
}

TEST_F(HudTapBoxOnTheBoard, AFullBoardSaysSoAndTakesNothing) {
  FillBoard();
  PlayerData::Coins = 100.0;
  TapScreen(hud_layout::TapBox);
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 100.0);
  EXPECT_EQ(messages->shown, std::vector<std::string>{ApplicationLanguage::Text_description_no_more_park});
  EXPECT_EQ(hud->number_buy_times, 0);
}

TEST_F(HudTapBoxOnTheBoard, TooFewCoinsSaySoAndDropNothing) {
  PlayerData::Coins = 29.0;
  TapScreen(hud_layout::TapBox);
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 29.0);
  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(messages->shown, std::vector<std::string>{ApplicationLanguage::Text_description_not_enough_cash});
  EXPECT_NEAR(hud->price, 30.0, 1e-6) << "the price stays";
}

class HudRewardBoxes : public HudOverBoard {};

TEST_F(HudRewardBoxes, ARewardBoxDropsEveryTwelveSecondsWhileTheBoardHasRoom) {
  PlaySeconds(6.0f);
  EXPECT_NEAR(hud->image_reward_timer->fillAmount(), 0.5f, 0.02f);
  PlaySeconds(5.8f);
  EXPECT_EQ(Boxes(), 0);
  PlaySeconds(0.3f);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_NEAR(hud->CurrentProcessTimeGetReward_, UIGameManager::RewardBoxSeconds, 0.3f) << "the timer restarted";
  PlaySeconds(12.0f);
  EXPECT_EQ(Boxes(), 2);
}

TEST_F(HudRewardBoxes, AFullBoardHoldsTheTimerAtZeroUntilTheBoardSaysASlotIsFree) {
  FillBoard();
  PlaySeconds(12.2f);
  EXPECT_TRUE(hud->is_max_time_touch);
  EXPECT_EQ(hud->CurrentProcessTimeGetReward_, 0.0f);
  EXPECT_FLOAT_EQ(hud->image_reward_timer->fillAmount(), 1.0f) << "the timer shows a box waiting";

  // Still full: the note changes nothing.
  hud->RefreshRandomRewardCondition();
  EXPECT_TRUE(hud->is_max_time_touch);

  PlaySeconds(30.0f);
  // Two level-1 planes merge, which frees a slot; the board then tells the HUD.
  scene.Drag(scene.Slot(0, 0), scene.Slot(1, 0));
  scene.Settle();
  ASSERT_TRUE(scene.board->IsFreeIndexGrid());
  EXPECT_EQ(Boxes(), 0);
  hud->RefreshRandomRewardCondition();
  EXPECT_FALSE(hud->is_max_time_touch);
  scene.PlayFrames(1);
  EXPECT_EQ(Boxes(), 1) << "the box comes in the first frame after a slot frees, not 12 s later";
}

}  // namespace
}  // namespace hud_test
