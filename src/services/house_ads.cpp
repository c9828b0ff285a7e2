/*
 * Decides whether a house ad is ready, starts it in the view and turns its end into the events of
 * the ads facade. The readiness questions set the loaded flags and Play clears them; Play itself
 * checks only that the view exists and is idle. Each call finds the overlay afresh through View,
 * so once the overlay is destroyed requests do nothing until Initialize builds a new one.
 */
#include "services/house_ads.h"

#include <algorithm>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "services/house_ad_overlay.h"
#include "services/house_ad_view.h"

HouseAds::HouseAds(HouseAdOptions options) : options_(options) {}

bool HouseAds::IsInitialized() const { return View() != nullptr; }

void HouseAds::Initialize() {
  if (IsInitialized()) return;
  engine_ = &engine::LiveEngine();
  HouseAdView& view = BuildHouseAdOverlay(*engine_, OverlaySortOrder);
  // The handler holds a plain this, so this object must still exist whenever a showing ends.
  view.onEnd = [this](HouseAdKind kind, bool watchedToTheEnd) { Ended(kind, watchedToTheEnd); };
  overlay_ = view.gameObject().ref();
}

HouseAdView* HouseAds::View() const {
  // The overlay's reference is resolved only in the engine it was made in, so a later engine
  // counts as not initialised.
  if (engine_ == nullptr || !engine::LiveEngineExists() || &engine::LiveEngine() != engine_) return nullptr;
  engine::GameObject* overlay = engine::Resolve(*engine_, overlay_);
  return overlay != nullptr ? overlay->GetComponent<HouseAdView>() : nullptr;
}

void HouseAds::ShowBanner(engine::BannerPosition position) {
  if (HouseAdView* view = View()) view->ShowBanner(position);
}

void HouseAds::HideBanner() {
  if (HouseAdView* view = View()) view->HideBanner();
}

bool HouseAds::IsRewardedVideoReady() { return IsLoaded(rewardedVideoLoaded_, options_.rewardedVideos); }

void HouseAds::ShowRewardedVideo() { Play(HouseAdKind::RewardedVideo, rewardedVideoLoaded_, options_.videoSeconds); }

bool HouseAds::IsInterstitialReady() { return IsLoaded(interstitialLoaded_, options_.interstitials); }

void HouseAds::ShowInterstitial() {
  // A video length of 1 second also cuts the interstitial's wait from 2 seconds to 1.
  Play(HouseAdKind::Interstitial, interstitialLoaded_, std::min(InterstitialCloseSeconds, options_.videoSeconds));
}

bool HouseAds::IsLoaded(bool& loaded, bool enabled) {
  const HouseAdView* view = View();
  // Leaves before any draw, so asking while an ad shows neither uses the random source nor changes
  // the flag.
  if (!enabled || view == nullptr || view->IsPlaying()) return false;
  if (!loaded) {
    // The ends need no draw, so a run at the default fill rate draws exactly what it would without ads.
    const int fill = std::clamp(options_.fillRate, 0, 100);
    // At a fill rate of 30, a draw of 29 loads the ad and 30 does not. A miss leaves the flag
    // false, so the next question draws again.
    loaded = fill == 100 || (fill > 0 && engine::RandomOf(*engine_).Range(0, 100) < fill);
  }
  return loaded;
}

void HouseAds::Play(HouseAdKind kind, bool& loaded, float seconds) {
  HouseAdView* view = View();
  if (view == nullptr || view->IsPlaying()) {
    engine::LogWarning("House ads: an ad was asked for while {0}", view == nullptr ? "not initialised" : "one shows");
    return;
  }
  // Cleared only once the request is accepted; a refused one keeps its loaded ad.
  loaded = false;
  view->Play(kind, seconds);
}

void HouseAds::Ended(HouseAdKind kind, bool watchedToTheEnd) {
  if (kind == HouseAdKind::Interstitial) {
    InterstitialCompleted.Raise(Network, "interstitial");
  } else if (watchedToTheEnd) {
    RewardedVideoCompleted.Raise(Network, "rewarded");
  } else {
    RewardedVideoSkipped.Raise(Network, "rewarded");
  }
}
