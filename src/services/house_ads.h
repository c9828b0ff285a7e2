#pragma once

#include <string_view>

#include "engine/ads_facade.h"
#include "engine/object_ref.h"

namespace engine {
class Engine;
}
class HouseAdView;
enum class HouseAdKind;

// How the house ads behave (the settings of services/ad_settings.h).
struct HouseAdOptions {
  bool rewardedVideos = true;  // false: a rewarded video is never ready
  bool interstitials = true;   // false: an interstitial is never ready
  int fillRate = 100;          // percent, 0 to 100: the chance that asking for an ad finds one loaded
  float videoSeconds = 5.0f;   // real seconds a rewarded video plays before it can be closed as watched
};

// The desktop's ads: house ads of the studio's own games, shown by HouseAdView on an overlay of
// their own. An ad that is asked for and not loaded loads with the fill rate's chance (drawn from
// the engine's random source, so headless runs repeat), and stays loaded until it is shown: two
// questions in a row get the same answer. Nothing is ready before Initialize, nor while an ad shows.
class HouseAds final : public engine::AdsFacade {
 public:
  static constexpr std::string_view Network = "house";
  static constexpr float InterstitialCloseSeconds = 2.0f;  // real seconds, at most the video length
  static constexpr int OverlaySortOrder = 2000;            // above the message overlays (1000)

  explicit HouseAds(HouseAdOptions options);

  bool IsInitialized() const override;
  // Builds the overlay in the live engine, kept across scene loads.
  void Initialize() override;
  void ShowBanner(engine::BannerPosition position) override;
  void HideBanner() override;
  bool IsRewardedVideoReady() override;
  void ShowRewardedVideo() override;
  bool IsInterstitialReady() override;
  void ShowInterstitial() override;

  const HouseAdOptions& options() const { return options_; }
  // The overlay, or nullptr before Initialize and once the engine has destroyed it.
  HouseAdView* View() const;

 private:
  // Whether an ad of a kind that is switched on (enabled) is loaded, loading one when not.
  bool IsLoaded(bool& loaded, bool enabled);
  void Play(HouseAdKind kind, bool& loaded, float seconds);
  void Ended(HouseAdKind kind, bool watchedToTheEnd);

  HouseAdOptions options_;
  engine::Engine* engine_ = nullptr;  // the engine the overlay was built in
  engine::ObjectRef overlay_;
  bool rewardedVideoLoaded_ = false;
  bool interstitialLoaded_ = false;
};
