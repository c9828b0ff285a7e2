/*
 * Tests the lucky wheel twice over: WheelLuckyData's weighted draw and loading on their own, then
 * the whole dialog over the HUD and board. A dialog test opens the wheel, taps a spin button,
 * plays until the reward is ready and taps the reward to collect it. Diamonds, spins left and the
 * last-spin stamp are static members of PlayerData, checked there and in the saved preferences. A
 * fake clock and recorded ads let the tests decide when time passes and how a video ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "support/data_folder.h"
#include "engine/random.h"
#include "engine/recording_ads.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/data_error.h"
#include "foundation/mission_event_dispatcher.h"
#include "foundation/player_data.h"
#include "foundation/utc_time.h"
#include "services/ad_manager.h"
#include "ui/dialog_frame.h"
#include "ui/hud_board_fixture.h"
#include "wheel/ui_wheel_lucky.h"
#include "wheel/wheel_builder.h"
#include "wheel/wheel_lucky_data.h"
#include "wheel/wheel_lucky_manager.h"

namespace {

using RewardId = RewardEnums::RewardId;
using namespace std::chrono_literals;

// Weights 0, 50 and 50 should share 4000 draws as 0, 2000 and 2000. The fixed seed makes the
// counts repeatable, and 150 leaves room for the spread of a random draw.
TEST(WheelLuckyData, EachSliceWinsByItsWeightAndOneOfWeightZeroNever) {
  const WheelLuckyData wheel({{RewardId::Diamonds, 1, 0, "a"}, {RewardId::Box, 2, 50, "b"}, {RewardId::SpeedUp, 3, 50, "c"}});
  engine::SeededRandom random(5);
  std::map<int, int> wins;
  for (int draw = 0; draw < 4000; ++draw) ++wins[wheel.GetRandomIndex(random)];
  EXPECT_EQ(wins[0], 0);
  EXPECT_NEAR(wins[1], 2000, 150);
  EXPECT_NEAR(wins[2], 2000, 150);

  const WheelLuckyData even({{RewardId::Diamonds, 1, 0, "a"}, {RewardId::Box, 2, 0, "b"}});
  std::map<int, int> evenWins;
  for (int draw = 0; draw < 2000; ++draw) ++evenWins[even.GetRandomIndex(random)];
  EXPECT_GT(evenWins[0], 800) << "all weights 0: every slice alike";
  EXPECT_GT(evenWins[1], 800);
  // An empty wheel has no valid index and answers -1, so a caller must check before using the
  // result.
  EXPECT_EQ(WheelLuckyData().GetRandomIndex(random), -1);
}

TEST(WheelLuckyData, RefusesCashAndLoadsTheShippedWheel) {
  // Cash is not allowed as a slice: the whole load fails with DataError instead of leaving the row
  // out.
  EXPECT_THROW(WheelLuckyData::FromJson(nlohmann::json::parse(
                                            R"({"_WheelLuckyProperties": [{"Id": "Cash", "Quantity": 1, "Percent": 1, "Icon": "x"}]})"),
                                        "wheel.json"),
               DataError);
  const WheelLuckyData shipped = WheelLuckyData::Load(engine::DataFiles(engine::test_support::ShippedDataFolder()));
  EXPECT_GE(shipped.GetSize(), 2);
}

// The wheel over the HUD and the board, with a video service that only records, on the board's fake
// clock; four diamond slices of equal weight paying 1, 2, 3 and 4 diamonds, so that the payment
// names the slice.
class LuckyWheel : public hud_test::HudOverBoard {
 protected:
  LuckyWheel() {
    PlayerData::Level = 3;
    PlayerData::Diamonds = 5;
    // These handler lists are static, so one left by an earlier test would still be called here.
    // The destructor clears them again before this scene's objects go away.
    AdManager::OnCompleteRewardedAd.Clear();
    AdManager::OnSkipRewardedAd.Clear();
    engine::CreateObject(scene.engine, "Ads").AddComponent<AdManager>();
    Start();
  }
  ~LuckyWheel() override {
    AdManager::OnCompleteRewardedAd.Clear();
    AdManager::OnSkipRewardedAd.Clear();
  }

  // The wheel as a start of the game builds it.
  void Start() {
    // Only on a restart. The frame goes first because wheel() finds it through the manager about
    // to be destroyed, and one frame is played before the new wheel is built.
    if (managers_ != nullptr) {
      engine::Destroy(wheel().frame().gameObject());
      engine::Destroy(*managers_);
      scene.PlayFrames(1);
    }
    managers_ = &engine::CreateObject(scene.engine, "Wheel Managers");
    WheelLuckyManager& manager = BuildWheelDialog(scene.engine, *managers_, data_);
    // Replaces the opener of the previous start, whose reference would point at a destroyed
    // manager.
    hud->SetPanelOpener(HudPanel::WheelLucky, [&manager] { manager.EnableWheelLuckyManager(); });
    scene.PlayFrames(1);
  }

  // Looked up on each call rather than stored, so the helpers follow the new manager after Start
  // has run again.
  WheelLuckyManager& wheel() const { return *WheelLuckyManager::Instance; }
  UIWheelLucky& view() const { return wheel().view(); }
  engine::RecordingAds& ads() { return static_cast<engine::RecordingAds&>(engine::AdsOf(scene.engine)); }
  engine::FakeClock& clock() { return static_cast<engine::FakeClock&>(engine::ClockOf(scene.engine)); }
  void Open() {
    TapScreen(hud->panel_buttons[HudPanelIndex(HudPanel::WheelLucky)].button->transform().position());
    // Waits out the opening animation with a small margin, so that later taps meet a dialog in its
    // final place.
    PlaySeconds(DialogFrame::OpenSeconds + 0.05f);
  }
  void Tap(engine::Button* button) { TapScreen(button->transform().position()); }
  // Plays until the popup takes its tap; false when it never does.
  bool TurnToTheReward() {
    // The cap of 1200 frames turns a wheel that never finishes into a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 1200 && !wheel().IsReadyToGetReward; ++frame) scene.PlayFrames(1);
    return wheel().IsReadyToGetReward;
  }
  // Only an attempt: the dialog may refuse to close, so the caller checks IsOpen afterwards.
  void TapCloseAttempt() {
    TapScreen(wheel().frame().closeButton().transform().position());
    PlaySeconds(DialogFrame::CloseSeconds + 0.05f);
  }
  void TapReward() { TapScreen(view().PanelImageReward_->transform().position()); }
  // The fallback of -1 tells a key that was never saved from a saved 0.
  int Saved(const char* key) { return engine::PreferencesOf(scene.engine).GetInt(key, -1); }

  WheelLuckyData data_{{{RewardId::Diamonds, 1, 10, "hud_diamond"},
                        {RewardId::Diamonds, 2, 10, "hud_diamond"},
                        {RewardId::Diamonds, 3, 10, "hud_diamond"},
                        {RewardId::Diamonds, 4, 10, "hud_diamond"}}};
  engine::GameObject* managers_ = nullptr;
};

TEST_F(LuckyWheel, ADiamondSpinLandsOnTheDrawnSliceAndPaysItOnce) {
  int spinsCounted = 0;
  engine::Subscription spins = MissionEventDispatcher::InstanceAwake()->SubscribeEvent(
      MissionEnums::MissionId::Spin, hud, [&spinsCounted](const engine::Payload&) { ++spinsCounted; });
  Open();
  ASSERT_EQ(PlayerData::LastNumberTurnSpin_, 3);
  EXPECT_FALSE(view().TextNextTime_->gameObject().activeSelf()) << "all spins there: no countdown";
  // A spin for diamonds costs 2, taking 5 down to 3, and uses one of the three spins at once,
  // before the wheel has stopped.
  Tap(view().gem_button);
  EXPECT_EQ(PlayerData::Diamonds, 3);
  EXPECT_EQ(Saved("PlayerNumberTurnSpin"), 2);
  EXPECT_EQ(PlayerData::LastTimeSpinLucky_, Helper::GetUtcTimeString()) << "the first spin used starts a period";
  EXPECT_EQ(spinsCounted, 1);
  EXPECT_TRUE(view().TextNextTime_->gameObject().activeSelf());
  // The full period of 600 seconds, as the clock has not reached the next second of the countdown.
  EXPECT_EQ(view().TextNextTime_->text(), "10:00");

  TapCloseAttempt();
  EXPECT_TRUE(wheel().frame().IsOpen()) << "no closing while the wheel turns";
  // The slice is already drawn while the wheel is still turning; the turn only has to end on it.
  const int drawn = wheel().RewardIndex_;
  ASSERT_TRUE(TurnToTheReward());
  // Slice i sits (i + 0.5) slices counter-clockwise of the top: the pointer's slice after the turn.
  const float underPointer = std::fmod(360.0f - view().GetAngleRotation(), 360.0f) / 90.0f;
  // For drawn slice 1 the wheel stops at 90 * 1.5 = 135 degrees, so (360 - 135) / 90 = 2.5 and the
  // floor is 2, which is 3 - 1.
  EXPECT_EQ(static_cast<int>(std::floor(underPointer)), 3 - drawn);
  EXPECT_FLOAT_EQ(view().GetAngleRotation(), 90.0f * (static_cast<float>(drawn) + 0.5f));
  EXPECT_TRUE(view().TransformReward_->gameObject().activeSelf());

  TapReward();
  // 3 diamonds were left after the price, and slice i pays i + 1: slice 1 pays 2 and makes 5.
  EXPECT_EQ(PlayerData::Diamonds, 3 + drawn + 1) << "the drawn slice's amount";
  EXPECT_FALSE(wheel().IsBusy);
  EXPECT_FALSE(view().TransformReward_->gameObject().activeSelf());
  TapReward();
  EXPECT_EQ(PlayerData::Diamonds, 3 + drawn + 1) << "paid once";
  TapCloseAttempt();
  EXPECT_FALSE(wheel().frame().IsOpen());
}

TEST_F(LuckyWheel, WithoutSpinsOrDiamondsOrAVideoTheButtonsSayWhyAndTakeNothing) {
  Open();
  // One diamond is short of the price of 2, and no video has been made ready, so each button has
  // its own reason to refuse.
  PlayerData::Diamonds = 1;
  Tap(view().gem_button);
  EXPECT_EQ(messages->shown.back(), ApplicationLanguage::Text_description_not_enough_diamonds);
  Tap(view().spin_button);
  EXPECT_EQ(messages->shown.back(), ApplicationLanguage::Text_description_no_more_ads);
  EXPECT_EQ(PlayerData::LastNumberTurnSpin_, 3);

  // Diamonds are now plentiful but no spins are left, and the fresh stamp lets none come back.
  // Both buttons must give that reason first, even the video button, which still has no video.
  PlayerData::Diamonds = 10;
  PlayerData::LastNumberTurnSpin_ = 0;
  PlayerData::LastTimeSpinLucky_ = Helper::GetUtcTimeString();
  for (engine::Button* button : {view().gem_button, view().spin_button}) {
    Tap(button);
    EXPECT_EQ(messages->shown.back(), ApplicationLanguage::Text_label_come_back_later_for_spin);
  }
  EXPECT_EQ(PlayerData::Diamonds, 10);
  EXPECT_FALSE(wheel().IsBusy);
}

TEST_F(LuckyWheel, AWatchedVideoUnlocksTheNextTapAndASpinNeedsANewVideo) {
  ads().rewardedVideoReady = true;
  Open();
  Tap(view().spin_button);
  EXPECT_EQ(view().LabelFree_->text(), ApplicationLanguage::Text_label_watch_to_spin);
  // False ends the video as skipped, so the next tap has to start another video instead of the
  // wheel.
  ads().FinishRewardedVideo(false);
  Tap(view().spin_button);
  ads().FinishRewardedVideo(true);
  EXPECT_TRUE(PlayerData::IsWatchAdsForSpin) << "a skipped video unlocks nothing; a watched one does";
  // The unlock is saved as soon as the video ends, before the spin it pays for.
  EXPECT_EQ(Saved("PlayerWatchForSpin"), 1);
  EXPECT_EQ(view().LabelFree_->text(), ApplicationLanguage::Text_label_let_spin);
  EXPECT_FALSE(wheel().IsBusy) << "the spin waits for the next tap";

  Tap(view().spin_button);
  EXPECT_TRUE(wheel().IsBusy);
  EXPECT_EQ(PlayerData::Diamonds, 5) << "the video paid for it";
  ASSERT_TRUE(TurnToTheReward());
  TapReward();
  // The spin uses up the unlock, so the label asks for a video again.
  EXPECT_FALSE(PlayerData::IsWatchAdsForSpin);
  EXPECT_EQ(view().LabelFree_->text(), ApplicationLanguage::Text_label_watch_to_spin);
}

TEST_F(LuckyWheel, SpinsComeBackOneEvery600SecondsFromTheSavedStampAcrossRestarts) {
  PlayerData::LastNumberTurnSpin_ = 0;
  PlayerData::SaveNumberTurnSpin();
  // 1250 seconds hold two full periods of 600, so two spins return. The remaining 50 seconds are
  // dropped, because the stamp moves to the present.
  PlayerData::LastTimeSpinLucky_ = Helper::ToUtcTimeString(Helper::GetUtcTime() - 1250s);
  PlayerData::SaveLastTimeSpinLucky();
  // Reads the values back from the preferences, as a restart would, so what was not saved would be
  // lost here.
  PlayerData::Load();
  Start();
  Open();
  EXPECT_EQ(PlayerData::LastNumberTurnSpin_, 2);
  EXPECT_EQ(Saved("PlayerNumberTurnSpin"), 2);
  EXPECT_EQ(PlayerData::LastTimeSpinLucky_, Helper::GetUtcTimeString()) << "a new period from now";
  EXPECT_EQ(wheel().TimeForWaiting_, 600);
  EXPECT_EQ(view().TextNumberSpin_->text(), "2/3");

  // One more full period brings the count from 2 to the maximum of 3, and with nothing left to
  // wait for the countdown disappears.
  clock().Advance(600s);
  PlayerData::Load();
  Start();
  Open();
  EXPECT_EQ(PlayerData::LastNumberTurnSpin_, 3);
  EXPECT_FALSE(view().TextNextTime_->gameObject().activeSelf());
}

}  // namespace
