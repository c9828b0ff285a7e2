/*
 * Plays rewarded videos against a recording ad backend and checks which of a caller's handlers
 * runs when a video is watched, skipped, refused or outlives its caller. A Feature hands its pay
 * and clean-up handlers to RewardedAd::Show, the test ends the video through FinishRewardedVideo,
 * and the counters tell what ran. The handlers wait in static AdManager lists shared by every
 * test, so the fixture empties them before and after each one.
 */
#include "services/rewarded_ad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/recording_ads.h"
#include "foundation/application_manager.h"
#include "services/ad_manager.h"
#include "ui/message_fixture.h"
#include "ui/toast.h"

namespace message_test {
namespace {

using testing::Contains;
using testing::Not;

// A paying feature: counts what it was paid and what it cleaned up.
class Feature final : public engine::Component {
 public:
  int paid = 0;
  int cleaned = 0;

  // Returns what Show returns: true once a video is started, false when none can be. The handlers
  // capture nothing and get the Feature as an argument, so they hold no pointer of their own to
  // it.
  bool Watch(ReadyCheck check) {
    return RewardedAd::Show(
        *this, [](Feature& self) { ++self.paid; }, [](Feature& self) { ++self.cleaned; }, check);
  }
};

class RewardedAdTest : public MessageFixture {
 public:
  // The member initializers below run before this body, so ads is already bound when it is used
  // here. The lists are static and would otherwise carry handlers over from an earlier test.
  RewardedAdTest() {
    ApplicationLanguage::Text_description_no_more_ads = "No video right now";
    AdManager::OnCompleteRewardedAd.Clear();
    AdManager::OnSkipRewardedAd.Clear();
    ads.rewardedVideoReady = true;
  }
  ~RewardedAdTest() override {
    AdManager::OnCompleteRewardedAd.Clear();
    AdManager::OnSkipRewardedAd.Clear();
  }

  Feature& AddFeature() { return engine::CreateObject(engine_, "feature").AddComponent<Feature>(); }
  // Adds both lists: a Show with a pay and a clean-up handler should give 2, and an ended video 0,
  // whichever way it ended.
  int Subscribers() const { return AdManager::OnCompleteRewardedAd.Count() + AdManager::OnSkipRewardedAd.Count(); }
  // Text alone proves nothing, as a label can hold text while the toast is hidden, so both must
  // agree. The manager's object needs a UIToast and a Toast child with a Text child.
  bool ToastShows(std::string_view text) const {
    const auto* toast = manager->gameObject().GetComponent<UIToast>();
    const engine::Transform* label = manager->transform().Find("Toast")->Find("Text");
    return toast->IsShowing() && label->gameObject().GetComponent<engine::Text>()->text() == text;
  }

  // The cast is unchecked: the fixture's engine must have been built with RecordingAds. These
  // members are initialized in the order written, so the application and ad manager exist before
  // the first feature.
  engine::RecordingAds& ads = static_cast<engine::RecordingAds&>(engine::AdsOf(engine_));
  ApplicationManager& application = engine::CreateObject(engine_, "application").AddComponent<ApplicationManager>();
  AdManager& adManager = engine::CreateObject(engine_, "ads").AddComponent<AdManager>();
  Feature& feature = AddFeature();
};

TEST_F(RewardedAdTest, AWatchedVideoPaysItsCallerOnceAndLeavesNoHandler) {
  ASSERT_TRUE(feature.Watch(ReadyCheck::Alert));
  EXPECT_THAT(ads.calls, Contains("ShowRewardedVideo"));
  EXPECT_EQ(Subscribers(), 2);
  EXPECT_EQ(feature.paid, 0) << "nothing before the video ends";
  ads.FinishRewardedVideo(true);
  EXPECT_EQ(feature.paid, 1);
  EXPECT_EQ(feature.cleaned, 0);
  EXPECT_EQ(Subscribers(), 0);
  // Two more endings without a new Show, one watched and one skipped: a handler left behind would
  // raise paid to 2 or cleaned to 1.
  ads.FinishRewardedVideo(true);
  ads.FinishRewardedVideo(false);
  EXPECT_EQ(feature.paid, 1) << "later videos pay only their own callers";
  EXPECT_EQ(feature.cleaned, 0);
}

TEST_F(RewardedAdTest, ASkippedVideoPaysNothingAndCleansUpOnce) {
  ASSERT_TRUE(feature.Watch(ReadyCheck::Alert));
  ads.FinishRewardedVideo(false);
  EXPECT_EQ(feature.paid, 0);
  EXPECT_EQ(feature.cleaned, 1);
  EXPECT_EQ(Subscribers(), 0);
  // A skip must remove the pay handler too, or this later watched video would pay for the skipped
  // one.
  ads.FinishRewardedVideo(true);
  EXPECT_EQ(feature.paid, 0);
}

TEST_F(RewardedAdTest, ACallerWithNothingToCleanUpNeedsNoSkipHandler) {
  int paid = 0;
  ASSERT_TRUE(RewardedAd::Show(feature, [&paid](Feature&) { ++paid; }, ReadyCheck::Silent));
  ads.FinishRewardedVideo(false);
  EXPECT_EQ(Subscribers(), 0);
  EXPECT_EQ(paid, 0);
}

TEST_F(RewardedAdTest, ACallerDestroyedWhileItsVideoPlaysIsNeverCalled) {
  // The counter lives in the test, not in the Feature, so it can still be read after the Feature
  // is destroyed.
  int calls = 0;
  ASSERT_TRUE(RewardedAd::Show(
      feature, [&calls](Feature&) { ++calls; }, [&calls](Feature&) { ++calls; }, ReadyCheck::Alert));
  engine::Destroy(feature.gameObject());
  Step();
  ads.FinishRewardedVideo(true);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Subscribers(), 0);
}

TEST_F(RewardedAdTest, ANewShowingDropsTheHandlersOfOneThatNeverEnded) {
  Feature& second = AddFeature();
  ASSERT_TRUE(feature.Watch(ReadyCheck::Alert));
  // Starts while the first video is still open, so the single ending below must reach only the
  // second caller.
  ASSERT_TRUE(second.Watch(ReadyCheck::Alert));
  ads.FinishRewardedVideo(true);
  EXPECT_EQ(feature.paid, 0);
  EXPECT_EQ(second.paid, 1);
}

struct NotReadyCase {
  const char* name;
  ReadyCheck check;
  bool switchedOff;  // a video is loaded but AdManager's rewarded videos are off
  bool alert;        // the no-ads message shows
  bool toast;        // "Video is not ready!" shows
};

class RewardedAdNotReadyTest : public RewardedAdTest, public testing::WithParamInterface<NotReadyCase> {};

TEST_P(RewardedAdNotReadyTest, TellsThePlayerWhatTheCallerChoseAndNeverPays) {
  const NotReadyCase& row = GetParam();
  // Each row has exactly one reason to refuse: with switchedOff false no video is loaded but the
  // manager allows them; with it true a video is loaded and the manager does not.
  ads.rewardedVideoReady = row.switchedOff;
  adManager.showRewardedAd = !row.switchedOff;
  EXPECT_FALSE(feature.Watch(row.check));
  Wait(0.3f);
  EXPECT_EQ(MessageShown(), row.alert);
  if (row.alert) {
    EXPECT_EQ(MessageText(), "No video right now");
  }
  EXPECT_EQ(ToastShows("Video is not ready!"), row.toast);
  EXPECT_THAT(ads.calls, Not(Contains("ShowRewardedVideo")));
  EXPECT_EQ(Subscribers(), 0);
  // A video shown later for someone else does not reach this caller.
  ads.FinishRewardedVideo(true);
  ads.FinishRewardedVideo(false);
  // Both counters only go up, so a sum of 0 means that neither handler ran.
  EXPECT_EQ(feature.paid + feature.cleaned, 0);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Checks, RewardedAdNotReadyTest,
    testing::Values(NotReadyCase{"Alert", ReadyCheck::Alert, false, true, false},
                    NotReadyCase{"Toast", ReadyCheck::Toast, false, false, true},
                    NotReadyCase{"Silent", ReadyCheck::Silent, false, false, false},
                    NotReadyCase{"AlertWhenSwitchedOff", ReadyCheck::Alert, true, true, false},
                    NotReadyCase{"ToastWhenSwitchedOff", ReadyCheck::Toast, true, false, true}),
    [](const testing::TestParamInfo<NotReadyCase>& row) { return row.param.name; });

}  // namespace
}  // namespace message_test
