/*
 * Exercises the boost that triples plane earnings and, apart from it, the multiplied coin reward,
 * with a clock that the tests move by hand. A tap on the HUD opens the dialog, a completed
 * rewarded video fills the remaining time in PlayerData, and EarningManager then reports the
 * changed profit and lap pay. The restart cases set the saved time and its stamp through the
 * fixture's constructor and expect the boost to be rebuilt from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boosts/more_cash_manager.h"
#include "boosts_fixture.h"
#include "combat/game_action_manager.h"
#include "engine/scene/world_text.h"
#include "ui/hud_glow.h"
#include "engine/ui/button.h"
#include "foundation/contains.h"
#include "foundation/game_config.h"

namespace boosts_test {
namespace {

// One plane earning 10 coins a second.
const ItemNodeData Plane{.Level = 1, .PerCircleTime = 3.0f, .ProfitPerSec = 10.0f};

class MoreCash : public BoostsOverBoard {
 protected:
  using BoostsOverBoard::BoostsOverBoard;

  MoreCashManager& manager() const { return *MoreCashManager::Instance; }
  EarningManager& earnings() const { return *EarningManager::Instance; }
  void OpenDialog() { TapAndSettle(hud->panel_buttons[HudPanelIndex(HudPanel::MoreCash)].button->transform().position()); }
  // What a lap of the plane pays now.
  double Lap() const {
    // The call changes value through its reference: a lap of 3 s at 10 a second goes in as 30 and
    // comes out as 90 under the boost. The unit is dropped, so comparing laps works for amounts
    // that stay in unit 0.
    double value = 30.0;
    int unit = 0;
    earnings().GetRealEarning(value, unit);
    return value;
  }
  std::string ProfitLine() const { return hud->TextProfitPerSec_->text(); }
};

TEST_F(MoreCash, AWatchedVideoTriplesTheEarningsUntilItsEnd) {
  earnings().RegisterData(Plane);
  earnings().RefreshEarningLabel();
  EXPECT_DOUBLE_EQ(earnings().ProfitPerSec(), 10.0);
  // Taken after the refresh, so it holds the text for 10 a second that the last check expects to
  // see again.
  const std::string before = ProfitLine();
  ads().rewardedVideoReady = true;
  OpenDialog();
  TapElement(manager().text_watch_ads->transform());
  ads().FinishRewardedVideo(true);
  scene.PlayFrames(1);

  EXPECT_EQ(PlayerData::TotalTimeMoreCash, GameConfig::TimeMoreCash);
  EXPECT_DOUBLE_EQ(earnings().ProfitPerSec(), 30.0) << "the profit line counts three times the base";
  EXPECT_NE(ProfitLine(), before);
  EXPECT_DOUBLE_EQ(Lap(), 90.0) << "and so does every lap";
  EXPECT_TRUE(manager().button_watch_ads->greyed) << "no second video while the boost is full";

  Wait(GameConfig::TimeMoreCash - 1);
  EXPECT_DOUBLE_EQ(earnings().ProfitPerSec(), 30.0);
  Wait(1);
  EXPECT_EQ(PlayerData::TotalTimeMoreCash, 0);
  EXPECT_DOUBLE_EQ(earnings().ProfitPerSec(), 10.0) << "back to normal at once";
  EXPECT_DOUBLE_EQ(Lap(), 30.0);
  EXPECT_EQ(ProfitLine(), before);
}

struct VideoCase {
  int left;
  bool offered;
  const char* answer;  // what a tap on the video button says, with a video ready
};

class MoreCashVideo : public MoreCash, public testing::WithParamInterface<VideoCase> {};

TEST_P(MoreCashVideo, IsOfferedBelowHalfTheBoostAndFillsItWhateverWasLeft) {
  const VideoCase& c = GetParam();
  manager().AddMoreCashTime(c.left);
  OpenDialog();
  EXPECT_EQ(manager().button_watch_ads->greyed, !c.offered);
  ads().rewardedVideoReady = true;
  TapElement(manager().text_watch_ads->transform());
  EXPECT_EQ(LastAlert(), c.answer) << "a greyed button says when the next video is offered";
  EXPECT_EQ(std::count(ads().calls.begin(), ads().calls.end(), "ShowRewardedVideo"), c.offered ? 1 : 0)
      << "and shows none";
  // Called directly, so the greyed cases reach it too: with 500 seconds left the total is set to
  // the full boost, not increased by it.
  manager().OnWatchAdsCompleted();
  EXPECT_EQ(PlayerData::TotalTimeMoreCash, GameConfig::TimeMoreCash);
}

// The cases sit around 450 seconds: at 449 the video is offered, at 450 the wait reads 1 second,
// and at 500 it reads 500 - 449 = 51.
INSTANTIATE_TEST_SUITE_P(TimeLeft, MoreCashVideo,
                         testing::Values(VideoCase{500, false, "Available in 00:51"},
                                         VideoCase{450, false, "Available in 00:01"}, VideoCase{449, true, ""},
                                         VideoCase{0, true, ""}));

class MoreCashRestored : public MoreCash, public testing::WithParamInterface<RestoreCase> {
 protected:
  MoreCashRestored()
      : MoreCash([this] {
          // GetParam is static, so the lambda can read the case even while the base class is being
          // built. A negative stampAge puts the stamp in the future, as after a clock set back.
          PlayerData::TotalTimeMoreCash = GetParam().saved;
          PlayerData::LastTimeForMoreCash_ = Stamp(-GetParam().stampAge);
        }) {}
};

TEST_P(MoreCashRestored, StopsAtItsEndTimeAcrossARestart) {
  const RestoreCase& c = GetParam();
  earnings().RegisterData(Plane);
  EXPECT_EQ(PlayerData::TotalTimeMoreCash, c.left);
  EXPECT_EQ(manager().IsReadyToUse, c.left > 0);
  EXPECT_DOUBLE_EQ(earnings().ProfitPerSec(), c.left > 0 ? 30.0 : 10.0);
  if (c.left == 0) return;
  Wait(c.left);
  EXPECT_DOUBLE_EQ(earnings().ProfitPerSec(), 10.0);
}

// 900 saved less 450 away leaves 450, 901 away stops at 0, and a stamp an hour ahead leaves the
// 300 untouched. The names must be unique and made of letters, digits or underscores for
// googletest to accept them.
INSTANTIATE_TEST_SUITE_P(Restarts, MoreCashRestored,
                         testing::Values(RestoreCase{"HalfAway", 900, 450, 450}, RestoreCase{"OverWhileAway", 900, 901, 0},
                                         RestoreCase{"ClockSetBack", 300, -3600, 300}),
                         [](const testing::TestParamInfo<RestoreCase>& each) { return std::string(each.param.name); });

class MultipliedReward : public MoreCash {
 protected:
  MultipliedReward()
      : MoreCash([] { engine::CreateObject(engine::LiveEngine(), "Actions").AddComponent<GameActionManager>(); }) {}
  // As the lucky wheel and the missions grant it.
  void Grant(int seconds) {
    GameActionManager::Instance->SetMultiRewardCoins(seconds);
    manager().RefreshMultiRewardCoins();
  }
  bool Sparkling() const { return hud->FxX5Coins->isPlaying(); }
};

TEST_F(MultipliedReward, TwoGrantsAddUpToItsLongestCountedFromTheFirst) {
  Grant(100);
  Wait(30);
  Grant(100);
  // The two grants make 200 seconds, which is cut to the maximum. That length still counts from
  // the first grant, so after the 30 seconds already waited 90 of the 120 are left.
  EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, GameConfig::MaxTimeMultiRewardCoins);
  EXPECT_GT(Contains::MultiRewardFromLuckyWheel, 0.0f);
  EXPECT_TRUE(Sparkling());
  Wait(-600);  // a clock set back while it runs
  Wait(GameConfig::MaxTimeMultiRewardCoins - 30 - 1);
  EXPECT_GT(Contains::MultiRewardFromLuckyWheel, 0.0f);
  Wait(1);
  EXPECT_EQ(Contains::MultiRewardFromLuckyWheel, 0.0f) << "it ends 120 s after the first grant";
  EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 0);
  EXPECT_FALSE(Sparkling());
}

}  // namespace
}  // namespace boosts_test
