/*
 * Declares the four house-ad settings and reads them into a HouseAdOptions. Three of them take
 * their fallback from a default-built HouseAdOptions, so those defaults are kept in one place. The
 * interstitial switch has none, because its default depends on the kind of run.
 */
#include "services/ad_settings.h"

#include "engine/settings.h"

namespace {

constexpr HouseAdOptions kDefaults;

constexpr engine::SwitchSetting kRewardedAds{.name = "rewarded-ads",
                                             .help = "rewarded videos can be ready (off: never ready)",
                                             .fallback = kDefaults.rewardedVideos};
// Carries a worded default in place of a fallback value; ReadHouseAdOptions applies that rule, so
// the two must change together.
constexpr engine::SwitchSetting kInterstitialAds{.name = "interstitial-ads",
                                                 .help = "interstitials can be ready (off: never ready)",
                                                 .shownDefault = "on in a window, off headless"};
constexpr engine::WholeNumberSetting kAdFillRate{
    .name = "ad-fill-rate",
    .help = "chance in percent that an ad is loaded and ready when the game asks for one",
    .fallback = kDefaults.fillRate,
    .minimum = 0,
    .maximum = 100,
    .valueName = "PERCENT"};
constexpr engine::NumberSetting kAdVideoSeconds{
    .name = "ad-video-seconds",
    .help = "real seconds a rewarded video plays before it counts as watched",
    .fallback = kDefaults.videoSeconds,
    .minimum = 0.0f,
    .maximum = 120.0f,
    .aboveMinimum = true,
    .valueName = "S"};

// The list holds pointers, which stay valid because the declarations are constants at namespace
// scope.
constexpr engine::SettingDeclaration kAdSettingList[] = {&kRewardedAds, &kInterstitialAds, &kAdFillRate,
                                                         &kAdVideoSeconds};

}  // namespace

engine::SettingGroup AdSettingGroup() { return {"Ads", kAdSettingList}; }

HouseAdOptions ReadHouseAdOptions(const engine::Settings& settings, bool headless) {
  // An interstitial setting that is present wins even in a headless run; when absent, headless
  // gives false and a window gives true.
  return {.rewardedVideos = settings.Get(kRewardedAds),
          .interstitials = settings.Has(kInterstitialAds) ? settings.Get(kInterstitialAds) : !headless,
          .fillRate = settings.Get(kAdFillRate),
          .videoSeconds = settings.Get(kAdVideoSeconds)};
}
