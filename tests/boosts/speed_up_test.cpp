/*
 * Checks the boost that shortens the weapons' firing interval, from its purchase by video or
 * diamonds to its last second. Either purchase adds seconds to PlayerData::TotalTimeSpeedUp; while
 * any are left, Contains::SpeedUpTimes holds the factor, and the weapon's interval and the HUD
 * countdown change with it. Wait moves the clock forwards or, with a negative argument, back. The
 * restart cases seed the saved seconds and their stamp through the fixture's constructor.
 */
#include <gtest/gtest.h>

#include <string>

#include "boosts/speed_up_manager.h"
#include "boosts/ui_speed_up_manager.h"
#include "boosts_fixture.h"
#include "combat/weapon_behaviour.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/contains.h"
#include "foundation/game_config.h"

namespace boosts_test {
namespace {

constexpr float FireRate = 2.0f;

class SpeedUp : public BoostsOverBoard {
 protected:
  using BoostsOverBoard::BoostsOverBoard;

  SpeedUpManager& manager() const { return *SpeedUpManager::Instance; }
  UISpeedUpManager& view() const { return manager().view(); }
  void OpenDialog() { TapAndSettle(hud->panel_buttons[HudPanelIndex(HudPanel::SpeedUp)].button->transform().position()); }
  // The speed-up's countdown on the HUD, shown, with its text; "" while hidden.
  std::string HudCountdown() const {
    // The plate is reached by child names below the HUD button, so this lookup depends on those
    // names. activeInHierarchy also reports it hidden when a parent is inactive.
    const engine::Transform* plate = hud->panel_buttons[HudPanelIndex(HudPanel::SpeedUp)]
                                         .button->transform()
                                         .Find("Speed Up Timer")
                                         ->Find("Plate");
    if (!plate->gameObject().activeInHierarchy()) return "";
    return plate->Find("Time")->gameObject().GetComponent<engine::Text>()->text();
  }

  // Init gets the row by address, so the row is a member of the fixture and not a local that would
  // be gone when this returns.
  WeaponBehaviour& Weapon() {
    auto& weapon = engine::CreateObject(scene.engine, "Weapon").AddComponent<WeaponBehaviour>();
    weapon.Init(&row_, "Enemy");
    return weapon;
  }

 private:
  WeaponData::WeaponProperty row_{.Level = 1, .FireRate = FireRate, .NumberBullets = 1};
};

TEST_F(SpeedUp, AWatchedVideoAddsItsTimeAndTheWeaponsFireFasterUntilItRunsOut) {
  const WeaponBehaviour& weapon = Weapon();
  ads().rewardedVideoReady = true;
  OpenDialog();
  ASSERT_TRUE(manager().frame().IsOpen());
  TapElement(view().LabelFree_->transform());
  EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 0) << "nothing before the video ends";
  ads().FinishRewardedVideo(true);
  scene.PlayFrames(1);

  EXPECT_EQ(PlayerData::TotalTimeSpeedUp, GameConfig::TimeSpeedUp);
  EXPECT_EQ(SavedInt("PlayerTotalTimeSpeedUp"), GameConfig::TimeSpeedUp);
  // The constant is a share taken off the interval, so a boosted weapon waits FireRate times one
  // minus that share.
  EXPECT_FLOAT_EQ(weapon.Interval(), FireRate * (1.0f - GameConfig::PercentDecreaseOfSpeedUp));
  EXPECT_EQ(view().TextProcessTime_->text(), "02:30");
  EXPECT_EQ(HudCountdown(), "02:30");

  Wait(GameConfig::TimeSpeedUp - 1);
  EXPECT_EQ(HudCountdown(), "00:01") << "the clock counts the time down";
  // One second before the end the whole speed-up still applies; it does not fade with the time
  // left.
  EXPECT_FLOAT_EQ(weapon.Interval(), FireRate * (1.0f - GameConfig::PercentDecreaseOfSpeedUp));
  Wait(1);
  EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 0);
  EXPECT_EQ(SavedInt("PlayerTotalTimeSpeedUp"), 0);
  EXPECT_FLOAT_EQ(weapon.Interval(), FireRate) << "the weapons are back to their pace";
  EXPECT_EQ(HudCountdown(), "");
  EXPECT_FALSE(manager().IsReadyToUse);
}

TEST_F(SpeedUp, ASkippedVideoOrNoVideoAddsNothing) {
  OpenDialog();
  TapElement(view().LabelFree_->transform());
  EXPECT_EQ(LastAlert(), ApplicationLanguage::Text_description_no_more_ads);
  ads().rewardedVideoReady = true;
  TapElement(view().LabelFree_->transform());
  ads().FinishRewardedVideo(false);
  // No tap comes between the two results, so this one must find no handler left from the skipped
  // video and must pay nothing.
  ads().FinishRewardedVideo(true);
  scene.PlayFrames(1);
  EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 0) << "the skipped video's handlers are gone";
  EXPECT_EQ(Contains::SpeedUpTimes, 0.0f);
}

// A starting balance with what one tap on the buy button should leave of it, and the boost seconds
// it should bring.
struct DiamondCase {
  int diamonds;
  int diamondsAfter;
  int secondsAfter;
  bool refused;
};

class SpeedUpForDiamonds : public SpeedUp, public testing::WithParamInterface<DiamondCase> {};

TEST_P(SpeedUpForDiamonds, ThePriceIsTakenOnceOrTheBuyIsRefusedWithTheReason) {
  const DiamondCase& c = GetParam();
  PlayerData::Diamonds = c.diamonds;
  OpenDialog();
  TapElement(view().TextDiamonds_->transform());
  EXPECT_EQ(PlayerData::Diamonds, c.diamondsAfter);
  // The test sets the balance in memory, so after a refused buy the store is expected to read -1
  // and not the 2 diamonds held.
  EXPECT_EQ(SavedInt("PlayerDiamonds"), c.refused ? -1 : c.diamondsAfter);
  EXPECT_EQ(PlayerData::TotalTimeSpeedUp, c.secondsAfter);
  EXPECT_EQ(LastAlert(), c.refused ? ApplicationLanguage::Text_description_not_enough_diamonds : "");
  EXPECT_TRUE(manager().frame().IsOpen()) << "the dialog stays for another purchase";
}

// The price is 3: a balance of 2 is refused, exactly 3 is enough and leaves 0, and 10 leaves 7.
INSTANTIATE_TEST_SUITE_P(Prices, SpeedUpForDiamonds,
                         testing::Values(DiamondCase{2, 2, 0, true}, DiamondCase{3, 0, GameConfig::TimeSpeedUp, false},
                                         DiamondCase{10, 7, GameConfig::TimeSpeedUp, false}));

TEST_F(SpeedUp, AddedTimeStacksUpToTheLongestBoostAndKeepsCounting) {
  manager().AddSpeedUP(400);
  manager().AddSpeedUP(GameConfig::TimeSpeedUp);
  // 400 + 150 would make 550, so the total is cut to 480. After another 400 seconds 80 are left,
  // and the next purchase brings them to 230.
  EXPECT_EQ(PlayerData::TotalTimeSpeedUp, static_cast<int>(GameConfig::MaxTimeSpeedUp));
  Wait(400);
  manager().AddSpeedUP(GameConfig::TimeSpeedUp);
  EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 80 + GameConfig::TimeSpeedUp) << "a running boost grows from what is left";
}

TEST_F(SpeedUp, AClockSetBackNeverLengthensTheBoost) {
  manager().AddSpeedUP(GameConfig::TimeSpeedUp);
  Wait(-3600);
  EXPECT_EQ(PlayerData::TotalTimeSpeedUp, GameConfig::TimeSpeedUp);
  // The clock is still 3590 seconds behind the moment of the grant, so these 10 seconds count only
  // if the set-back time has become the new starting point.
  Wait(10);
  EXPECT_EQ(PlayerData::TotalTimeSpeedUp, GameConfig::TimeSpeedUp - 10) << "and the count goes on from there";
}

class SpeedUpRestored : public SpeedUp, public testing::WithParamInterface<RestoreCase> {
 protected:
  SpeedUpRestored()
      : SpeedUp([this] {
          PlayerData::TotalTimeSpeedUp = GetParam().saved;
          PlayerData::LastTimeForSpeedUp_ = Stamp(-GetParam().stampAge);
        }) {}
};

TEST_P(SpeedUpRestored, TheTimeAwayCountsAndAClockSetBackAddsNothing) {
  const RestoreCase& c = GetParam();
  EXPECT_EQ(PlayerData::TotalTimeSpeedUp, c.left);
  EXPECT_EQ(manager().IsReadyToUse, c.left > 0);
  EXPECT_EQ(Contains::SpeedUpTimes, c.left > 0 ? GameConfig::PercentDecreaseOfSpeedUp : 0.0f);
  // The countdown must be hidden exactly when nothing is left, so a boost that ran out during the
  // absence does not show as 00:00.
  EXPECT_EQ(HudCountdown().empty(), c.left == 0);
}

// 100 saved less 30 away leaves 70, 200 away stops at 0 and not at -100, and a stamp 50 seconds
// ahead must not turn 100 into 150. With nothing saved, even a very old stamp must not start a
// boost.
INSTANTIATE_TEST_SUITE_P(Restarts, SpeedUpRestored,
                         testing::Values(RestoreCase{"ThirtySecondsAway", 100, 30, 70},
                                         RestoreCase{"LongerThanTheBoost", 100, 200, 0},
                                         RestoreCase{"ClockSetBack", 100, -50, 100},
                                         RestoreCase{"NeverRan", 0, 1e6, 0}),
                         [](const testing::TestParamInfo<RestoreCase>& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace boosts_test
