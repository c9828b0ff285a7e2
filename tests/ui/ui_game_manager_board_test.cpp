/*
 * Plays the HUD together with a real board: taps on the box button, the timed reward box,
 * experience from merges and the banners at a wave's end. Taps, drags and elapsed time drive the
 * scene, and results are read from PlayerData, the HUD's fields, the box count and the messages
 * shown. The board and the HUD act on each other here: a merge releases a held reward box, and the
 * board stays in its loading state until a banner is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/game_action_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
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
  // The first box cost 30, leaving 70 of 100 coins; the next one costs 34.5.
  EXPECT_NEAR(hud->price, 30.0 * 1.15f, 1e-6);
  EXPECT_TRUE(messages->shown.empty());
}

TEST_F(HudTapBoxOnTheBoard, AFullBoardSaysSoAndTakesNothing) {
  FillBoard();
  // Enough for the price of 30, so the refusal can come only from the full board.
  PlayerData::Coins = 100.0;
  TapScreen(hud_layout::TapBox);
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 100.0);
  EXPECT_EQ(messages->shown, std::vector<std::string>{ApplicationLanguage::Text_description_no_more_park});
  EXPECT_EQ(hud->number_buy_times, 0);
}

TEST_F(HudTapBoxOnTheBoard, TooFewCoinsSaySoAndDropNothing) {
  // One coin short of the price of 30, on a board that has room.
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
  // 11.8 s in all, just short of the drop; the next 0.3 s crosses the 12 s mark.
  PlaySeconds(5.8f);
  EXPECT_EQ(Boxes(), 0);
  PlaySeconds(0.3f);
  EXPECT_EQ(Boxes(), 1);
  // The field counts down: it is back near its full length after a drop, while the image's fill
  // grows from empty to full.
  EXPECT_NEAR(hud->CurrentProcessTimeGetReward_, UIGameManager::RewardBoxSeconds, 0.3f) << "the timer restarted";
  PlaySeconds(12.0f);
  EXPECT_EQ(Boxes(), 2);
}

TEST_F(HudRewardBoxes, AFullBoardHoldsTheTimerAtZeroUntilTheBoardSaysASlotIsFree) {
  FillBoard();
  PlaySeconds(12.2f);
  EXPECT_TRUE(hud->is_max_time_touch);
  // Exactly zero although 12.2 s have passed: the countdown stops there and does not go negative.
  EXPECT_EQ(hud->CurrentProcessTimeGetReward_, 0.0f);
  EXPECT_FLOAT_EQ(hud->image_reward_timer->fillAmount(), 1.0f) << "the timer shows a box waiting";

  // Still full: the note changes nothing.
  hud->RefreshRandomRewardCondition();
  EXPECT_TRUE(hud->is_max_time_touch);

  // More than two further periods pass on the full board, yet one box comes after the merge:
  // missed periods do not pile up.
  PlaySeconds(30.0f);
  // Two level-1 planes merge, which frees a slot; the merge's completion tells the HUD, and the
  // box comes in the next frame, not 12 s later.
  scene.Drag(scene.Slot(0, 0), scene.Slot(1, 0));
  PlaySeconds(1.0f);
  EXPECT_FALSE(hud->is_max_time_touch);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_LT(hud->CurrentProcessTimeGetReward_, UIGameManager::RewardBoxSeconds) << "the timer restarted";
}

class HudOverTheBoardsProgress : public HudOverBoard {
 protected:
  // Level 1 needs 3 experience, level 2 needs 4; four slots at both.
  HudOverTheBoardsProgress()
      : HudOverBoard(BoardScene::Options{.levels = {{.Level = 1, .LevelUpExp = 3, .MaxItem = 4},
                                                    {.Level = 2, .LevelUpExp = 4, .MaxItem = 4}}}) {}
};

TEST_F(HudOverTheBoardsProgress, AMergesExperienceFillsTheBarAndAFullBarRaisesTheShownLevel) {
  engine::CreateObject(scene.engine, "Effects").AddComponent<GameActionManager>();
  scene.PlayFrames(1);
  // A plane of level n is worth n: two level-2 planes give 2, then the two level-3 planes 3.
  scene.PlacePlane(2, 0, 0);
  scene.PlacePlane(2, 1, 0);
  scene.Drag(scene.Slot(0, 0), scene.Slot(1, 0));
  scene.Settle();
  EXPECT_EQ(hud->TextExp_->text(), "2/3");
  EXPECT_EQ(hud->TextLevel_->text(), "1");
  // One new plane is enough, because the first merge left a level-3 plane in slot (1, 0).
  scene.PlacePlane(3, 0, 0);
  scene.Drag(scene.Slot(0, 0), scene.Slot(1, 0));
  scene.Settle();
  EXPECT_EQ(PlayerData::Level, 2);
  EXPECT_EQ(hud->TextLevel_->text(), "2");
  // 2 + 3 = 5 experience; level 1 uses up 3 and the remaining 2 carry over into level 2, which
  // needs 4.
  EXPECT_EQ(hud->TextExp_->text(), "2/4");
}

TEST_F(HudOverTheBoardsProgress, TheBoardsWaveEndsShowTheBannersAndWaitForThem) {
  PlayerData::LevelRound = 3;
  scene.board->EnableNextGame();
  scene.PlayFrames(3);
  EXPECT_TRUE(hud->transform_new_wave->gameObject().activeSelf());
  EXPECT_EQ(hud->text_new_wave->text(), "Wave 3");
  // The wave banner lasts about 2.2 s, so the board must still be loading here and be done half a
  // second later.
  PlaySeconds(2.0f);
  EXPECT_TRUE(scene.board->IsGameOverLoading()) << "the next wave waits for the banner";
  PlaySeconds(0.5f);
  EXPECT_FALSE(hud->transform_new_wave->gameObject().activeSelf());
  EXPECT_FALSE(scene.board->IsGameOverLoading());

  PlayerData::Coins = 500.0;
  scene.board->EnableGameOver();
  scene.PlayFrames(4);
  EXPECT_TRUE(hud->transform_game_over->gameObject().activeSelf());
  EXPECT_EQ(hud->text_game_over->text(), "Wave 3 failed");
  PlaySeconds(2.0f);
  // 2% of the 500 coins set above is $10. The line comes up a little over a second into the
  // banner, so it is visible by now.
  EXPECT_EQ(hud->text_description_game_over->text(), "The enemy broke through! You lost 2% of your coins: $10");
  PlaySeconds(6.0f);
  EXPECT_FALSE(hud->transform_game_over->gameObject().activeSelf());
  EXPECT_FALSE(scene.board->IsGameOverLoading());
}

}  // namespace
}  // namespace hud_test
