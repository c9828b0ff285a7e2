#pragma once

#include <functional>
#include <vector>

#include "engine/ads_facade.h"
#include "engine/component.h"
#include "engine/vec2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

enum class HouseAdKind { RewardedVideo, Interstitial };

// The pieces of the house ads' overlay that change while it shows (BuildHouseAdOverlay makes them).
struct HouseAdParts {
  engine::GameObject* overlay = nullptr;            // the full-screen ad; it takes every press
  std::vector<engine::GameObject*> creatives;       // one shows per showing, in turn
  engine::GameObject* countdownPill = nullptr;
  engine::Text* countdown = nullptr;                // the seconds left, then a tick once earned
  engine::Image* gift = nullptr;                    // in the pill while a video plays
  engine::Button* button = nullptr;                 // skip, then close
  engine::Image* buttonGlyph = nullptr;
  engine::Image* progress = nullptr;                // fills from the left as the ad plays
  engine::GameObject* banner = nullptr;
};

// The house ads as the player sees them: a full-screen ad above everything, and a banner strip.
//
// A rewarded video counts down its length on real time (a fixed frame time when headless, never
// the game's time scale) with a skip button, which becomes a close button when the countdown ends:
// closing then is watching to the end, skipping before is not. An interstitial counts down a short
// delay before its close button can be used. While the ad shows it takes every press, so neither the
// board nor the HUD below sees them. The banner lets presses through to the board under it.
class HouseAdView final : public engine::Component {
 public:
  explicit HouseAdView(HouseAdParts parts);

  // Called when a showing ends, after the overlay has gone: its kind, and whether a video was
  // watched to its end (an interstitial always was).
  std::function<void(HouseAdKind kind, bool watchedToTheEnd)> onEnd;

  // Shows the overlay for an ad of kind that plays for seconds of real time.
  void Play(HouseAdKind kind, float seconds);
  bool IsPlaying() const;
  // Real seconds until the ad may be closed; 0 once it may.
  float SecondsLeft() const { return secondsLeft_; }

  // The banner strip at position (see BannerCentre), or hidden.
  void ShowBanner(engine::BannerPosition position);
  void HideBanner();
  bool IsBannerShown() const;

  // What a press on the button does: a skip while a video plays, a close once the countdown ended,
  // nothing while an interstitial's close is not yet available.
  void PressButton();

  void Update() override;
  const HouseAdParts& Parts() const { return parts_; }

 private:
  void Refresh();
  void End(bool watchedToTheEnd);

  HouseAdParts parts_;
  HouseAdKind kind_ = HouseAdKind::RewardedVideo;
  float length_ = 0;
  float secondsLeft_ = 0;
  int shownSeconds_ = -1;  // the whole seconds the countdown text shows
  std::size_t nextCreative_ = 0;
};

// The banner strip's size on screen, in logical pixels.
inline constexpr engine::Vec2 HouseAdBannerSize{320, 50};

// Where the banner's centre sits on the 540 x 960 screen: over the field between the HUD's side
// columns, just below the top strip (Top*) or just above the bottom strip and its buttons
// (Bottom*), in the middle of that lane or against its left or right edge.
engine::Vec2 BannerCentre(engine::BannerPosition position);
