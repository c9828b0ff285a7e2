#pragma once

#include <string_view>

#include "engine/event.h"

namespace engine {

// Where a banner sits on the screen.
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// "Top", "BottomRight".
std::string_view NameOf(BannerPosition position);

// The platform's ads: a banner, interstitials and rewarded videos, each with a ready check, and
// events raised on the main thread when a showing ends. A video or interstitial that is shown is
// used up: the facade loads the next one, and says so through its ready checks.
class AdsFacade {
 public:
  virtual ~AdsFacade() = default;

  // Each event receives the ad network and the placement that served the ad.
  using Finished = Event<std::string_view, std::string_view>;
  Finished RewardedVideoCompleted;  // the video was watched to its end, then closed
  Finished RewardedVideoSkipped;    // the video was closed before its end
  Finished InterstitialCompleted;   // the interstitial was closed

  // Whether the ads runtime has been started; nothing is ready before it is.
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;

  // Shows the banner at position (moving it there if it shows already), or hides it.
  virtual void ShowBanner(BannerPosition position) = 0;
  virtual void HideBanner() = 0;

  // Whether a video is loaded and may be shown now. Not const: a network may start loading the
  // next one when asked.
  virtual bool IsRewardedVideoReady() = 0;
  // Shows the loaded video; RewardedVideoCompleted or RewardedVideoSkipped follows on a later frame.
  virtual void ShowRewardedVideo() = 0;

  virtual bool IsInterstitialReady() = 0;
  // Shows the loaded interstitial; InterstitialCompleted follows on a later frame.
  virtual void ShowInterstitial() = 0;
};

}  // namespace engine
