/*
 * Writes each request as text into calls and keeps the banner and initialized state for a test to
 * read. Showing a video or interstitial raises no event; the test does that afterwards through
 * FinishRewardedVideo or CloseInterstitial.
 */
#include "engine/recording_ads.h"

#include <stdexcept>

namespace engine {

void RecordingAds::Initialize() {
  initialized_ = true;
  calls.emplace_back("Initialize");
}

void RecordingAds::ShowBanner(BannerPosition position) {
  banner = position;
  calls.push_back("ShowBanner " + std::string(NameOf(position)));
}

void RecordingAds::HideBanner() {
  banner.reset();
  calls.emplace_back("HideBanner");
}

void RecordingAds::ShowRewardedVideo() {
  // Recorded before the throw, so a refused showing still appears in calls.
  calls.emplace_back("ShowRewardedVideo");
  if (failToShowRewardedVideo) throw std::runtime_error("the recording network refuses to show a video");
}

void RecordingAds::ShowInterstitial() { calls.emplace_back("ShowInterstitial"); }

void RecordingAds::FinishRewardedVideo(bool watchedToTheEnd) {
  (watchedToTheEnd ? RewardedVideoCompleted : RewardedVideoSkipped).Raise(Network, "rewarded");
}

void RecordingAds::CloseInterstitial() { InterstitialCompleted.Raise(Network, "interstitial"); }

}  // namespace engine
