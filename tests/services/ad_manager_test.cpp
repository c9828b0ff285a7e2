/*
 * Checks how AdManager turns requests into calls on the ads facade, and the facade's callbacks
 * into its own two game events. Showing an ad hooks handlers onto the facade; the ad's end removes
 * them again, and a rewarded video raises one event, completed or skipped. The tests follow this
 * through handler counts, recorded calls and log lines. For interstitials the random draw is
 * scripted, so that showing depends on a known r.
 */
#include "services/ad_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads_test_engine.h"
#include "engine/log.h"

namespace ads_test {
namespace {

using engine::BannerPosition;
using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;
using Pos = AdManager::BannerAdPos;

class AdManagerTest : public AdsTestEngine {
 public:
  // The base class has emptied both static events before this runs, so a test starts with one
  // subscriber on each.
  AdManagerTest() {
    AdManager::OnCompleteRewardedAd.Add(this, [this] { ++completed_; });
    AdManager::OnSkipRewardedAd.Add(this, [this] { ++skipped_; });
  }

  // The facade's handlers AdManager has left in place.
  int FacadeHandlers() const {
    // Two while a rewarded video is open, one while an interstitial is, none after the end.
    return ads_->RewardedVideoCompleted.Count() + ads_->RewardedVideoSkipped.Count() +
           ads_->InterstitialCompleted.Count();
  }

  int completed_ = 0;
  int skipped_ = 0;
};

TEST_F(AdManagerTest, StartsTheAdsRuntimeOnceAndOutlivesSceneLoads) {
  EXPECT_THAT(ads_->calls, ElementsAre("Initialize"));
  EXPECT_EQ(AdManager::Instance, &manager_);
  // Loading "next" builds a second AdManager, which has to give way to the persistent one without
  // starting the ads again.
  engine::RegisterScene(engine_, "next", [this](engine::Engine&) { AddAdManager(); });
  engine::LoadScene(engine_, "next");
  engine::Step(engine_, 1.0f / 60);
  engine::Step(engine_, 1.0f / 60);
  EXPECT_EQ(AdManager::Instance, &manager_) << "the copy in the new scene destroyed itself";
  std::vector<AdManager*> managers;
  engine::FindObjectsOfType(engine_, managers);
  EXPECT_EQ(managers.size(), 1u);
  EXPECT_THAT(ads_->calls, ElementsAre("Initialize"));
}

TEST_F(AdManagerTest, AWatchedVideoRaisesOnlyTheCompletionOnceAndLeavesNoFacadeHandler) {
  ads_->rewardedVideoReady = true;
  engine::LogCapture log;
  ASSERT_TRUE(manager_.IsRewardedAdReady());
  manager_.ShowRewardedAd();
  EXPECT_THAT(ads_->calls, ElementsAre("Initialize", "ShowRewardedVideo"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Rewarded Ad called!"));
  EXPECT_EQ(FacadeHandlers(), 2);
  ads_->FinishRewardedVideo(true);
  EXPECT_EQ(completed_, 1);
  EXPECT_EQ(skipped_, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Rewarded ad has completed. The user should be rewarded now."));
  EXPECT_EQ(FacadeHandlers(), 0);
  ads_->FinishRewardedVideo(true);
  EXPECT_EQ(completed_, 1) << "a stray callback reaches nobody";
}

TEST_F(AdManagerTest, ASkippedVideoRaisesOnlyTheSkip) {
  ads_->rewardedVideoReady = true;
  engine::LogCapture log;
  manager_.ShowRewardedAd();
  ads_->FinishRewardedVideo(false);
  EXPECT_EQ(completed_, 0);
  EXPECT_EQ(skipped_, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Rewarded ad was skipped. The user should NOT be rewarded."));
  EXPECT_EQ(FacadeHandlers(), 0);
}

TEST_F(AdManagerTest, ShowingTwiceBeforeTheEndStillRaisesOnce) {
  ads_->rewardedVideoReady = true;
  manager_.ShowRewardedAd();
  // The second request comes while the first video is still open; handlers hooked up twice would
  // raise the completion twice.
  manager_.ShowRewardedAd();
  ads_->FinishRewardedVideo(true);
  EXPECT_EQ(completed_, 1);
}

// No video, or videos switched off: the log line and the toast, no facade call, no event, and what
// callers subscribed stays.
TEST_F(AdManagerTest, WithoutAVideoItSaysSoAndKeepsTheSubscribers) {
  for (const bool switchedOff : {false, true}) {
    SCOPED_TRACE(switchedOff ? "switched off" : "none ready");
    // One obstacle at a time: first no video with the switch on, then a ready video with the
    // switch off.
    ads_->rewardedVideoReady = switchedOff;
    manager_.showRewardedAd = !switchedOff;
    ads_->calls.clear();
    engine::LogCapture log;
    manager_.ShowRewardedAd();
    EXPECT_THAT(ads_->calls, IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Video is not ready!"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Toast: Video is not ready!"));
    // This line is logged even though nothing is shown, so it is no sign of a started video.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Rewarded Ad called!"));
    EXPECT_EQ(FacadeHandlers(), 0);
    EXPECT_EQ(AdManager::OnCompleteRewardedAd.Count(), 1);
    EXPECT_EQ(AdManager::OnSkipRewardedAd.Count(), 1);
  }
}

TEST_F(AdManagerTest, AVideoThatFailsToStartDropsEverySubscriberAndPassesTheErrorOn) {
  ads_->rewardedVideoReady = true;
  ads_->failToShowRewardedVideo = true;
  EXPECT_THROW(manager_.ShowRewardedAd(), std::runtime_error);
  // The events are emptied because a subscriber kept from the failed video would be paid by the
  // next one.
  EXPECT_EQ(AdManager::OnCompleteRewardedAd.Count(), 0);
  EXPECT_EQ(AdManager::OnSkipRewardedAd.Count(), 0);
  EXPECT_EQ(FacadeHandlers(), 0);

  // The next video pays its own subscriber once, and nobody from before.
  ads_->failToShowRewardedVideo = false;
  int paid = 0;
  AdManager::OnCompleteRewardedAd.Add(&paid, [&paid] { ++paid; });
  manager_.ShowRewardedAd();
  ads_->FinishRewardedVideo(true);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(completed_, 0);
}

// One draw and what must come of it: an interstitial shows when r <= chance, an ad is ready and
// the switch is on.
struct ChanceCase {
  float chance;
  int r;
  bool ready;
  bool switchedOn;
  bool shown;
};

TEST_F(AdManagerTest, AnInterstitialShowsWhenItsDrawIsWithinTheChance) {
  // The comparison takes in the chance itself: 37.9 lets r 37 through and stops 38, and a chance
  // of 0 still shows for r 0. With -5 not even r 0 passes.
  const ChanceCase cases[] = {
      {100, 99, true, true, true},   {100, 0, true, true, true},   {0, 0, true, true, true},
      {0, 1, true, true, false},     {37.9f, 37, true, true, true}, {37.9f, 38, true, true, false},
      {99.5f, 99, true, true, true}, {100, 50, false, true, false}, {100, 50, true, false, false},
      {-5, 0, true, true, false},
  };
  for (const ChanceCase& row : cases) {
    SCOPED_TRACE("chance " + std::to_string(row.chance) + ", r " + std::to_string(row.r));
    ads_->calls.clear();
    ads_->interstitialReady = row.ready;
    manager_.showInterstitialAd = row.switchedOn;
    // One draw per case, used up even when no ad is ready or the switch is off; one left over
    // would decide the next case.
    random_->Push(DrawFor(row.r));
    engine::LogCapture log;
    manager_.ShowInterstitialAd(row.chance);
    EXPECT_EQ(random_->Remaining(), 0u) << "r is drawn on every call";
    EXPECT_EQ(ads_->calls.size(), row.shown ? 1u : 0u);
    EXPECT_EQ(log.Contains(LogLevel::Info, "Interstitial Ad called!"), row.shown);
    EXPECT_EQ(ads_->InterstitialCompleted.Count(), row.shown ? 1 : 0);
    // Where nothing was shown this finds no handler, so the closing line must be missing from the
    // log too.
    ads_->CloseInterstitial();
    EXPECT_EQ(log.Contains(LogLevel::Info, "Interstitial ad has been closed."), row.shown);
    EXPECT_EQ(FacadeHandlers(), 0);
  }
}

// Over every r from 0 to 99, a chance shows floor(chance) + 1 interstitials (all of them from 99).
TEST_F(AdManagerTest, AChanceShowsFloorOfItPlusOneInAHundred) {
  ads_->interstitialReady = true;
  // For 63.7 the draws 0 to 63 pass, which is 64; 0.5 passes r 0 alone; 100 would give 101 and is
  // held at the 100 draws made.
  for (const float chance : {0.0f, 0.5f, 12.0f, 63.7f, 98.99f, 100.0f}) {
    ads_->calls.clear();
    for (int r = 0; r < 100; ++r) {
      random_->Push(DrawFor(r));
      manager_.ShowInterstitialAd(chance);
      ads_->CloseInterstitial();
    }
    EXPECT_EQ(static_cast<int>(ads_->calls.size()), std::min(100, static_cast<int>(std::floor(chance)) + 1))
        << "chance " << chance;
  }
}

TEST_F(AdManagerTest, TheChanceWithoutArgumentIsChanceToShow) {
  ads_->interstitialReady = true;
  manager_.chanceToShow = 40;
  // With the chance at 40, the draw 40 shows and 41 does not, which leaves a single
  // ShowInterstitial.
  random_->Push(DrawFor(40));
  random_->Push(DrawFor(41));
  manager_.ShowInterstitialAd();
  manager_.ShowInterstitialAd();
  EXPECT_THAT(ads_->calls, ElementsAre("Initialize", "ShowInterstitial"));
}

TEST_F(AdManagerTest, TheBannerGoesToItsPositionAndAnyOtherValueMeansTheBottom) {
  const std::pair<int, BannerPosition> cases[] = {
      {0, BannerPosition::Top},        {1, BannerPosition::Bottom},     {2, BannerPosition::TopLeft},
      {3, BannerPosition::TopRight},   {4, BannerPosition::BottomLeft}, {5, BannerPosition::BottomRight},
      {6, BannerPosition::Bottom},     {-1, BannerPosition::Bottom},    {1000, BannerPosition::Bottom},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    // The cast lets numbers without an enumerator, such as 6 or -1, reach the manager; they fall
    // back to the bottom.
    manager_.bannerAdPosition = static_cast<Pos>(value);
    engine::LogCapture log;
    manager_.ShowBanner();
    EXPECT_EQ(ads_->banner, expected);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Banned Ad called!"));
  }
  manager_.HideBanner();
  EXPECT_FALSE(ads_->banner.has_value());
}

TEST_F(AdManagerTest, BannerCallsDoNothingWhenBannersAreOff) {
  manager_.showBannerAd = false;
  // Removes the Initialize recorded at the start, so that a call found below would come from the
  // banner methods.
  ads_->calls.clear();
  engine::LogCapture log;
  manager_.ShowBanner();
  manager_.HideBanner();
  EXPECT_THAT(ads_->calls, IsEmpty());
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace ads_test
