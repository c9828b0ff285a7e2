/*
 * Plays the reward program from the player's side: the tests tap the panel, clear rounds or finish
 * videos, then compare the shown texts with the calls the fake backend received. A payment runs
 * from a cleared round or a watched video to a backend call, its answer, the new balance and the
 * banner. Answers are handed over while Play runs, so a step that triggers a call needs frames
 * after it before its result is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/game_manager.h"
#include "engine/ui/scroll_view.h"
#include "foundation/time_text.h"
#include "reward/panels/mission_controller.h"
#include "reward_program_fixture.h"

namespace reward_test {
namespace {

using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardProgramTest : public RewardProgramOverBoard {
 protected:
  bool Shown(const std::string& path) const { return Element(path).gameObject().activeInHierarchy(); }
  std::vector<MissionController*> Rows() const {
    std::vector<MissionController*> rows;
    for (engine::Transform* row : Element("Card/Achievements Page/Missions/Missions Container").children()) {
      rows.push_back(row->gameObject().GetComponent<MissionController>());
    }
    return rows;
  }
  // activeSelf looks at the text's own switch alone, so progress can be read while the page around
  // it is closed, as after a cleared round.
  static std::string Progress(const MissionController& row) {
    return row.missionProgress->gameObject().activeSelf() ? row.missionProgress->text() : "done";
  }
  // Rounds up, so 239.4 seconds left read as 240, "04:00".
  std::string TimeLeft() const { return Helper::ConvertToTime(static_cast<int>(std::ceil(converter().NextReward))); }
  // The board clears a round, as the enemies' last level does.
  void ClearRound() {
    // The round is raised first, so that what follows the clearing sees the new wave. The frame
    // limit ends the loop if loading does not finish, and the last 0.1 s brings in the answer to
    // the payment.
    ++PlayerData::LevelRound;
    scene.board->EnableNextGame();
    for (int frame = 0; frame < 1000 && scene.board->IsGameOverLoading(); ++frame) Play(BoardScene::FrameSeconds);
    Play(0.1f);
  }
};

TEST_F(RewardProgramTest, ALoginFillsThePanelAndItsPagesAndShowsTheEntryButton) {
  ASSERT_TRUE(entryButton().activeSelf());
  EXPECT_FLOAT_EQ(account().AdMergeChance, 12.5f);
  OpenRewardPanel();
  ASSERT_TRUE(panel().gameObject().activeSelf());
  EXPECT_EQ(TextOf("Card/Balance/Coins"), "120 COINS");
  EXPECT_EQ(TextOf("Card/Exchange Rate"), "1000 COINS = 1 CREDIT") << "the markup does not show";
  EXPECT_EQ(panel().reddemLink, std::string(kRedeemPage) + "?token=tok-1");

  const engine::LogCapture log;
  TapElement("Card/Redeem");
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           std::string("Page not opened (opening pages is off): ") + kRedeemPage + "?token=tok-1"));

  TapElement("Card/Invite Friends");
  ASSERT_TRUE(Shown("Card/Invite Friends Page"));
  EXPECT_EQ(TextOf("Card/Invite Friends Page/Link"), kInvitation);
  EXPECT_EQ(TextOf("Card/Invite Friends Page/Players"), " FRIENDS") << "no answer fills the count";
  Back();
  EXPECT_FALSE(Shown("Card/Invite Friends Page")) << "the back key closes the page first";
  EXPECT_TRUE(panel().gameObject().activeSelf());

  TapElement("Card/Achievements");
  ASSERT_TRUE(Shown("Card/Achievements Page"));
  const std::vector<MissionController*> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->missionTitle->text(), "Reach wave 5");
  EXPECT_EQ(rows[1]->missionReward->text(), "100 COINS");
  EXPECT_EQ(Progress(*rows[0]), "done") << "wave 7 is past 5";
  EXPECT_EQ(Progress(*rows[1]), "7/10");
  EXPECT_EQ(Progress(*rows[2]), "7/15");
  // The last row is the one that asks for the next list, so exactly one row may hold that role.
  EXPECT_FALSE(rows[0]->IsLastMission());
  EXPECT_FALSE(rows[1]->IsLastMission());
  EXPECT_TRUE(rows[2]->IsLastMission());
  EXPECT_GT(rows[1]->transform().position().y, rows[0]->transform().position().y) << "one below the other";
  TapElement("Card/Achievements Page/Back");
  EXPECT_FALSE(Shown("Card/Achievements Page"));
  Back();
  EXPECT_FALSE(panel().gameObject().activeSelf());
}

class RewardProgramWithoutBackendTest : public RewardProgramOverBoard {
 protected:
  RewardProgramWithoutBackendTest() : RewardProgramOverBoard(false) {}
};

TEST_F(RewardProgramWithoutBackendTest, TheEntryButtonStaysHiddenAndTheAccountEmpty) {
  // A further second of frames gives a late login time to show up before its absence is checked.
  Play(1.0f);
  EXPECT_FALSE(entryButton().activeSelf());
  EXPECT_EQ(account().PlayerCoins(), "");
  EXPECT_FLOAT_EQ(account().AdMergeChance, 0.0f);
  EXPECT_THAT(Sent("login"), IsEmpty());
}

TEST_F(RewardProgramTest, EachClearedRoundIsPaidOnceAndTheLastMissionAsksForTheNextList) {
  ads().interstitialReady = true;
  ClearRound();  // wave 8
  ASSERT_EQ(Sent("updateCurrency").size(), 1u);
  EXPECT_EQ(account().PlayerCoins(), "130");
  EXPECT_EQ(banner().textMessage->text(), "You have earned 10 coin(s)!");
  EXPECT_THAT(ads().calls, testing::Contains("ShowInterstitial")) << "an interstitial follows each paid wave";
  EXPECT_EQ(Progress(*Rows()[1]), "8/10");

  // Counted after wave 8, so the list fetched at the start does not enter the difference.
  const std::size_t listsBefore = Sent("getMessions").size();
  while (PlayerData::LevelRound < 15) ClearRound();
  // Waves 8 to 15: one call from the first ClearRound and seven from the loop.
  EXPECT_EQ(Sent("updateCurrency").size(), 8u) << "one call per round";
  EXPECT_EQ(Sent("getMessions").size(), listsBefore + 1) << "the last row asks once, at wave 15";
  EXPECT_EQ(Rows().size(), 6u) << "the new list adds its rows below";
}

TEST_F(RewardProgramTest, TheBannerTellsTheDifferenceOfEachBalanceAndDropsAMessageWhileOneShows) {
  struct Step {
    const char* coins;
    const char* banner;  // nullptr: no banner comes up
  };
  // The steps build on one another, starting from the login's 120: 150 - 120 is 30, going from 150
  // to 100 is told as 50 without a sign, and 100 to 100 as 0. "12x" is no number, so there is no
  // difference to tell.
  const Step steps[] = {{"150", "You have earned 30 coin(s)!"},
                        {"100", "You have earned 50 coin(s)!"},
                        {"100", "You have earned 0 coin(s)!"},
                        {"12x", nullptr}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.coins);
    // A banner still on screen would swallow the next message, so each step first outlasts the
    // previous one.
    Play(banner().hideAfter + 0.1f);
    ASSERT_FALSE(banner().IsVisible());
    const engine::LogCapture log;
    account().SetPlayerCoins(step.coins);
    EXPECT_EQ(banner().IsVisible(), step.banner != nullptr);
    if (step.banner != nullptr) {
      EXPECT_EQ(banner().textMessage->text(), step.banner);
    } else {
      EXPECT_FALSE(log.Lines().empty()) << "the bad balance is logged";
    }
    // The text is stored as given, even when it cannot be read as a number.
    EXPECT_EQ(account().PlayerCoins(), step.coins);
  }
  Play(banner().hideAfter + 0.1f);
  // The balance before is still "12x", so this 100 brings no banner but becomes the base for the
  // next: 188 - 100 is 88. The jump to 400 would have told 212, but the banner is busy; the
  // panel's balance follows it all the same.
  account().SetPlayerCoins("100");
  EXPECT_FALSE(banner().IsVisible()) << "nothing to compare with";
  account().SetPlayerCoins("188");
  account().SetPlayerCoins("400");
  EXPECT_EQ(banner().textMessage->text(), "You have earned 88 coin(s)!") << "the second message is dropped";
  EXPECT_EQ(TextOf("Card/Balance/Coins"), "400 COINS");
}

TEST_F(RewardProgramTest, AWatchedVideoIsPaidAndTheNextOneInsideTheCoolDownIsRefusedWithTheTimeLeft) {
  ads().rewardedVideoReady = true;
  OpenRewardPanel();
  EXPECT_EQ(TextOf("Card/Watch Video/Label"), ApplicationLanguage::Text_label_watch_now);
  TapElement("Card/Watch Video");
  ads().FinishRewardedVideo(true);
  Play(0.1f);
  ASSERT_EQ(Sent("rewardPlayer").size(), 1u);
  EXPECT_EQ(TextOf("Card/Balance/Coins"), "170 COINS");
  // The cool-down starts at the answer's 300 and may have run for a few frames by now, hence the
  // tolerance.
  EXPECT_NEAR(converter().NextReward, 300.0f, 0.5f);

  // Drops the calls of the paid video, so that an empty list below speaks for the refused tries
  // alone.
  ads().calls.clear();
  // The plus turns each captureless lambda into a plain function pointer; two different lambda
  // types could not share one braced list. Both ways in are tried, the button and the manager.
  for (const auto& tryAgain : {+[](RewardProgramTest& t) { t.TapElement("Card/Watch Video"); },
                               +[](RewardProgramTest& t) { t.converter().ShowRewardedAdForCoins(); }}) {
    const engine::LogCapture log;
    tryAgain(*this);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Toast: Video is not ready! Next video in " + TimeLeft()));
    EXPECT_THAT(ads().calls, IsEmpty()) << "the ads are not even asked";
  }
  EXPECT_EQ(TextOf("Card/Watch Video/Label"), "Next video in " + TimeLeft());
  // 300 s less these 60 s and the frames already played lies just under 240, which rounds up to
  // 04:00.
  Play(60.0f);
  EXPECT_EQ(TimeLeft(), "04:00");
  EXPECT_EQ(TextOf("Card/Watch Video/Label"), "Next video in 04:00") << "the caption counts down";
  EXPECT_EQ(Sent("rewardPlayer").size(), 1u);
}

TEST_F(RewardProgramTest, ASkippedVideoPaysNothingAndNoVideoSaysSo) {
  ads().rewardedVideoReady = true;
  converter().ShowRewardedAdForCoins();
  ads().FinishRewardedVideo(false);
  Play(0.1f);
  EXPECT_THAT(Sent("rewardPlayer"), IsEmpty());
  ads().rewardedVideoReady = false;
  const engine::LogCapture log;
  converter().ShowRewardedAdForCoins();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Toast: Video is not ready!"));
  EXPECT_THAT(Sent("rewardPlayer"), IsEmpty());
}

TEST_F(RewardProgramTest, TheRedeemPageIsTheLinkAloneWithoutATokenAndNotReadyWithoutALink) {
  EXPECT_EQ(RobuxConverterManager::RedeemUrl(kRedeemPage, ""), kRedeemPage);
  EXPECT_EQ(RobuxConverterManager::RedeemUrl(kRedeemPage, "t"), std::string(kRedeemPage) + "?token=t");
  // Empties the link the login brought; the manager and the panel are then asked once each, which
  // makes two toasts.
  account().ReddemLink("");
  const engine::LogCapture log;
  converter().OpenLink();
  panel().OpenReddemLink();
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const auto& line) { return line.text == "Toast: Link is not ready!"; }),
            2);
}

}  // namespace
}  // namespace reward_test
