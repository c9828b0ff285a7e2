#pragma once

#include <string_view>

#include "engine/ads_facade.h"
#include "engine/event.h"
#include "engine/subscription.h"
#include "foundation/singleton.h"

// The game's one gate to the platform's ads (Engine::ads()): it holds the switches, shows the
// banner, interstitials and rewarded videos, and turns the facade's end-of-video callbacks into
// the two game events OnCompleteRewardedAd and OnSkipRewardedAd. A feature that pays for a video
// goes through RewardedAd::Show (services/rewarded_ad.h), which follows the callers' contract.
//
// Persistent across scene loads; a second copy destroys itself. Everything runs on the main thread.
class AdManager final : public Singleton<AdManager> {
 public:
  enum class BannerAdPos { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };

  // The toast (and log line) when no video can be shown.
  static constexpr std::string_view VideoNotReadyText = "Video is not ready!";

  // Scene values; code does not change them.
  bool showBannerAd = true;                          // banner calls do nothing when false
  BannerAdPos bannerAdPosition = BannerAdPos::Bottom;
  bool showRewardedAd = true;                        // no rewarded video is shown when false
  bool showInterstitialAd = true;                    // no interstitial is shown when false
  int chanceToShow = 0;                              // percent, for ShowInterstitialAd()

  // Raised when a rewarded video was watched to its end, or skipped. Subscribers stay until they
  // take themselves out (or a video fails to start, which drops them all).
  static inline engine::Event<> OnCompleteRewardedAd;
  static inline engine::Event<> OnSkipRewardedAd;

  // The facade's position of the same name; any value outside the six maps to the bottom.
  static engine::BannerPosition ToBannerPosition(BannerAdPos position);

  // Becomes the instance and starts the ads runtime when it has not been started.
  void Awake() override;
  // The instance drops every subscriber of the two events: without it no video can end.
  void OnDestroy() override;

  // The banner at bannerAdPosition, when showBannerAd.
  void ShowBanner();
  void HideBanner();

  // Shows a rewarded video when showRewardedAd and one is ready; otherwise logs and toasts
  // VideoNotReadyText and raises nothing. A facade error while starting the video drops every
  // subscriber of both events and reaches the caller.
  void ShowRewardedAd();
  // ShowInterstitialAd(chanceToShow).
  void ShowInterstitialAd();
  // Draws a whole number r from 0 to 99 (on every call, from the engine's random), then shows an
  // interstitial when showInterstitialAd, r <= chance and one is ready: a chance of 100 always
  // shows, 0 shows one call in a hundred, and in general (floor(chance) + 1) calls in a hundred.
  void ShowInterstitialAd(float chance);

  // The facade has a rewarded video loaded.
  bool IsRewardedAdReady();

 private:
  // The facade's callbacks; network and placement are not used.
  void RewardedAdCompletedHandler(std::string_view network, std::string_view placement);
  void RewardedAdSkippedHandler(std::string_view network, std::string_view placement);
  void InterstitialAdCompletedHandler(std::string_view network, std::string_view placement);
  void RemoveRewardedAdHandlers();

  // Our handlers on the facade's events, for the showing in progress; each is taken out when its
  // showing ends, and all of them when the manager goes.
  engine::Subscription RewardedCompleted_;
  engine::Subscription RewardedSkipped_;
  engine::Subscription InterstitialCompleted_;
};
