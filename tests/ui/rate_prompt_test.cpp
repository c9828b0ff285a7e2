/*
 * Checks when the rate prompt appears and what its two buttons do. Requests enter through ShowRate
 * on the manager or through the application's level checks. Taps on the buttons then show up in
 * the saved rated flag, the sound count and the store pages collected by the fixture. An open
 * panel postpones an unforced request, and a saved rating suppresses it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/application_manager.h"
#include "foundation/dialog.h"
#include "foundation/tutorial_enums.h"
#include "message_fixture.h"

namespace message_test {
namespace {

using SoundId = AudioEnums::SoundId;

// A full-screen panel that only registers itself.
class Panel final : public engine::Component, public IDialog {
 public:
  // The HUD plays no part in these tests, so both overrides do nothing.
  void DisableHud() override {}
  void EnableHud() override {}
};

class RatePromptTest : public MessageFixture {
 public:
  // The members below have initializers, so the application and the panel exist before this body
  // runs and can be used in it.
  RatePromptTest() {
    ApplicationLanguage::Text_description_rate_me = "Enjoying the game? Rate us!";
    PlayerData::SaveTutorial(TutorialEnums::TutorialId::HowToPlayGame, true);
    // Stands in for the real store: each requested address is copied into the list, because a
    // string_view owns no characters.
    application.SetStorePage(kStoreUrl, [this](std::string_view url) {
      opened.emplace_back(url);
      return true;
    });
  }

  engine::Vec2 RateNowButton() const { return CentreOf(parts().label_rate_now->transform()); }
  engine::Vec2 LaterButton() const { return CentreOf(parts().label_rate_later->transform()); }

  ApplicationManager& application = engine::CreateObject(engine_, "application").AddComponent<ApplicationManager>();
  Panel& panel = engine::CreateObject(engine_, "panel").AddComponent<Panel>();
  std::vector<std::string> opened;  // the pages the application was asked to open
};

TEST_F(RatePromptTest, PopsInWithItsTextsAndLaterLetsItComeBack) {
  manager->ShowRate(false);
  ASSERT_TRUE(RateShown());
  EXPECT_TRUE(application.IsUnaskedPanelOpen()) << "it came by itself: the waves wait behind it";
  EXPECT_FALSE(manager->IsCheckEnableRate());
  EXPECT_EQ(parts().Description_Rate_->text(), "Enjoying the game? Rate us!");
  EXPECT_EQ(parts().label_rate_now->text(), "Rate now");
  EXPECT_EQ(parts().label_rate_later->text(), "Later");
  Wait(0.25f);
  Tap(LaterButton());
  EXPECT_FALSE(RateShown());
  EXPECT_FALSE(application.IsUnaskedPanelOpen());
  EXPECT_EQ(SoundCount(SoundId::TapOnButton), 1);
  EXPECT_FALSE(PlayerData::IsOpenRate());
  manager->ShowRate(false);
  EXPECT_TRUE(RateShown()) << "not rated yet: the next trigger shows it again";
}

// Comparing the whole list also catches a second opening of the page. After the tap the saved flag
// blocks ShowRate(false), while ShowRate(true) passes over it.
TEST_F(RatePromptTest, RateNowGoesToTheStoreOnceAndThenOnlyAForcedPromptShows) {
  manager->ShowRate(false);
  Wait(0.25f);
  Tap(RateNowButton());
  EXPECT_FALSE(RateShown());
  EXPECT_TRUE(PlayerData::IsOpenRate());
  EXPECT_EQ(opened, std::vector<std::string>{kStoreUrl}) << "the application's store page";
  EXPECT_EQ(SoundCount(SoundId::TapOnButton), 1);
  manager->ShowRate(false);
  EXPECT_FALSE(RateShown()) << "rated already";
  manager->ShowRate(true);
  EXPECT_TRUE(RateShown());
}

// The request is held as a flag while the panel is open. Three seconds of waiting must not release
// it, but a single step after UnSetDialog must show the prompt and clear the flag.
TEST_F(RatePromptTest, WaitsForTheOpenPanelAndShowsInTheFirstFrameAfterItCloses) {
  application.SetDialog(&panel);
  manager->ShowRate(false);
  EXPECT_TRUE(manager->IsCheckEnableRate());
  Wait(3.0f);
  EXPECT_FALSE(RateShown()) << "never on top of an open panel";
  manager->ShowRate(false);
  EXPECT_TRUE(manager->IsCheckEnableRate()) << "a second request while one waits changes nothing";
  application.UnSetDialog(&panel);
  Step();
  EXPECT_TRUE(RateShown());
  EXPECT_FALSE(manager->IsCheckEnableRate());
}

// Later leaves the player unrated, so a direct ShowRate(false) would show the prompt again. What
// holds back levels 10 and 15 here is the asked flag, which both level checks share.
TEST_F(RatePromptTest, TheControllerAsksAtMostOncePerRun) {
  PlayerData::Level = 5;
  application.CheckPlayerLevelRate();
  EXPECT_TRUE(manager->IsRateAsked());
  ASSERT_TRUE(RateShown());
  Wait(0.25f);
  Tap(LaterButton());
  PlayerData::Level = 10;
  application.CheckPlayerLevelRate();
  PlayerData::LastLevelUnlocked = 15;
  application.CheckUnlockLevelRate();
  EXPECT_FALSE(RateShown()) << "asked once since the start";
}

// Level 6 must neither show the prompt nor use up the one question of the run.
TEST_F(RatePromptTest, TheControllerDoesNotAskBetweenTheFives) {
  PlayerData::Level = 6;
  application.CheckPlayerLevelRate();
  EXPECT_FALSE(manager->IsRateAsked());
  EXPECT_FALSE(RateShown());
}

}  // namespace
}  // namespace message_test
