#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ads_facade.h"

namespace engine {

// An ads facade for tests and for engines given none: it records what the game asked of it,
// reports the readiness a test sets (nothing is ready at first), and ends a showing when the
// test says how it ended.
class RecordingAds final : public AdsFacade {
 public:
  static constexpr std::string_view Network = "recording";

  bool rewardedVideoReady = false;
  bool interstitialReady = false;
  // When true, ShowRewardedVideo throws std::runtime_error, as a failing network might.
  bool failToShowRewardedVideo = false;

  // Every call that asks for something, in order: "Initialize", "ShowBanner Top", "HideBanner",
  // "ShowRewardedVideo", "ShowInterstitial". Ready checks are questions and are not recorded.
  std::vector<std::string> calls;
  // Where the banner shows, while it does.
  std::optional<BannerPosition> banner;

  bool IsInitialized() const override { return initialized_; }
  void Initialize() override;
  void ShowBanner(BannerPosition position) override;
  void HideBanner() override;
  bool IsRewardedVideoReady() override { return rewardedVideoReady; }
  void ShowRewardedVideo() override;
  bool IsInterstitialReady() override { return interstitialReady; }
  void ShowInterstitial() override;

  // Ends the video showing now, as watched to its end (completed) or not (skipped).
  void FinishRewardedVideo(bool watchedToTheEnd);
  // Closes the interstitial showing now.
  void CloseInterstitial();

 private:
  bool initialized_ = false;
};

}  // namespace engine
