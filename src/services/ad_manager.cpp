/*
 * Stands between game code and the engine's ads facade: it applies the scene's switches, and turns
 * the facade's end-of-video callbacks into the two static game events. ShowRewardedAd puts both
 * handlers on the facade before it starts the video; whichever callback comes raises its game
 * event and then takes both handlers out. The subscriptions are members, so assigning a new one
 * ends the one before it.
 */
#include "services/ad_manager.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "ui/toast.h"

engine::BannerPosition AdManager::ToBannerPosition(BannerAdPos position) {
  switch (position) {
    case BannerAdPos::Top: return engine::BannerPosition::Top;
    case BannerAdPos::Bottom: return engine::BannerPosition::Bottom;
    case BannerAdPos::TopLeft: return engine::BannerPosition::TopLeft;
    case BannerAdPos::TopRight: return engine::BannerPosition::TopRight;
    case BannerAdPos::BottomLeft: return engine::BannerPosition::BottomLeft;
    case BannerAdPos::BottomRight: return engine::BannerPosition::BottomRight;
  }
  // The switch names all six positions and has no default, so a compiler can warn when a seventh
  // is added; only a value outside the enum gets here.
  return engine::BannerPosition::Bottom;
}

void AdManager::Awake() {
  Singleton::Awake();
  // A second copy stops here, so only the instance touches the ads runtime.
  if (!IsInstance()) return;
  engine::AdsFacade& ads = engine::AdsOf(engine());
  if (!ads.IsInitialized()) ads.Initialize();
}

void AdManager::OnDestroy() {
  // The two events are static and shared by every copy, so a duplicate that destroys itself must
  // not clear them: the surviving instance's subscribers would be lost.
  if (IsInstance()) {
    RemoveRewardedAdHandlers();
    InterstitialCompleted_.Reset();
    OnCompleteRewardedAd.Clear();
    OnSkipRewardedAd.Clear();
  }
  Singleton::OnDestroy();
}

void AdManager::ShowBanner() {
  if (!showBannerAd) return;
  engine::AdsOf(engine()).ShowBanner(ToBannerPosition(bannerAdPosition));
  engine::LogInfo("Banned Ad called!");
}

void AdManager::HideBanner() {
  if (showBannerAd) engine::AdsOf(engine()).HideBanner();
}

void AdManager::ShowRewardedAd() {
  engine::AdsFacade& ads = engine::AdsOf(engine());
  if (showRewardedAd && ads.IsRewardedVideoReady()) {
    // Replacing the subscriptions of an earlier showing keeps our handlers there once: each extra
    // copy would raise the game event once more and pay the caller again.
    RewardedCompleted_ = ads.RewardedVideoCompleted.Subscribe<&AdManager::RewardedAdCompletedHandler>(this);
    RewardedSkipped_ = ads.RewardedVideoSkipped.Subscribe<&AdManager::RewardedAdSkippedHandler>(this);
    try {
      ads.ShowRewardedVideo();
    } catch (...) {
      // No video will end, so nothing may stay waiting for one: the callers' handlers would be paid
      // by the next video, and ours would be there twice.
      RemoveRewardedAdHandlers();
      OnCompleteRewardedAd.Clear();
      OnSkipRewardedAd.Clear();
      throw;
    }
  } else {
    engine::LogInfo("{0}", VideoNotReadyText);
    NativeToast::Show(VideoNotReadyText);
  }
  // Reached from both branches, so this line in the log does not mean that a video was shown.
  engine::LogInfo("Rewarded Ad called!");
}

void AdManager::ShowInterstitialAd() { ShowInterstitialAd(static_cast<float>(chanceToShow)); }

void AdManager::ShowInterstitialAd(float chance) {
  // Drawn before the switch is tested, so turning interstitials off does not shift the random
  // numbers later callers get.
  const int r = random().Range(0, 100);
  if (!showInterstitialAd) return;
  engine::AdsFacade& ads = engine::AdsOf(engine());
  // With a chance of 2.5 the draws 0, 1 and 2 pass, three in a hundred; a negative chance never
  // passes.
  if (static_cast<float>(r) <= chance && ads.IsInterstitialReady()) {
    InterstitialCompleted_ = ads.InterstitialCompleted.Subscribe<&AdManager::InterstitialAdCompletedHandler>(this);
    ads.ShowInterstitial();
    engine::LogInfo("Interstitial Ad called!");
  }
}

bool AdManager::IsRewardedAdReady() { return engine::AdsOf(engine()).IsRewardedVideoReady(); }

void AdManager::RewardedAdCompletedHandler(std::string_view /*network*/, std::string_view /*placement*/) {
  engine::LogInfo("Rewarded ad has completed. The user should be rewarded now.");
  OnCompleteRewardedAd.Raise();
  RemoveRewardedAdHandlers();
}

void AdManager::RewardedAdSkippedHandler(std::string_view /*network*/, std::string_view /*placement*/) {
  engine::LogInfo("Rewarded ad was skipped. The user should NOT be rewarded.");
  OnSkipRewardedAd.Raise();
  RemoveRewardedAdHandlers();
}

void AdManager::InterstitialAdCompletedHandler(std::string_view /*network*/, std::string_view /*placement*/) {
  engine::LogInfo("Interstitial ad has been closed.");
  InterstitialCompleted_.Reset();
}

// A showing ends in one of two ways, so both subscriptions go together whichever callback came.
void AdManager::RemoveRewardedAdHandlers() {
  RewardedCompleted_.Reset();
  RewardedSkipped_.Reset();
}
