/*
 * Runs one full-screen ad at a time as a countdown, and shows or hides the banner strip. Play sets
 * the state and shows the overlay, Update takes real time off secondsLeft_, and Refresh derives
 * the bar, button and countdown text from it. The countdown reaching zero does not close the ad:
 * that takes PressButton, which goes through End to hide the overlay and call onEnd. Whether an ad
 * plays is read from the overlay's active flag, with no second flag to keep in step.
 */
#include "services/house_ad_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/house_ad_art.h"
#include "ui/hud_layout.h"

namespace {

constexpr const char* EarnedMark = "\u2713";  // a tick
constexpr engine::Color EarnedColor{130, 240, 120, 255};
constexpr engine::Vec2 BannerHalfSize = HouseAdBannerSize / 2;
constexpr float BannerMargin = 4;  // pixels kept clear of the HUD around the banner

}  // namespace

HouseAdView::HouseAdView(HouseAdParts parts) : parts_(std::move(parts)) {}

void HouseAdView::Play(HouseAdKind kind, float seconds) {
  kind_ = kind;
  length_ = std::max(seconds, 0.0f);
  secondsLeft_ = length_;
  // No countdown value equals -1, so Refresh writes the text even if this ad starts on the second
  // the last one stopped at.
  shownSeconds_ = -1;
  for (std::size_t i = 0; i < parts_.creatives.size(); ++i) parts_.creatives[i]->SetActive(i == nextCreative_);
  // Two creatives give 0, 1, 0 and so on; the check for an empty list avoids a modulo by zero.
  if (!parts_.creatives.empty()) nextCreative_ = (nextCreative_ + 1) % parts_.creatives.size();
  parts_.gift->gameObject().SetActive(kind == HouseAdKind::RewardedVideo);
  // Undoes the EarnedColor that a finished video leaves on the text.
  parts_.countdown->color = engine::kWhite;
  parts_.overlay->SetActive(true);
  Refresh();
}

bool HouseAdView::IsPlaying() const { return parts_.overlay->activeSelf(); }

void HouseAdView::ShowBanner(engine::BannerPosition position) {
  parts_.banner->transform().SetPosition(BannerCentre(position));
  parts_.banner->SetActive(true);
}

void HouseAdView::HideBanner() { parts_.banner->SetActive(false); }

bool HouseAdView::IsBannerShown() const { return parts_.banner->activeSelf(); }

void HouseAdView::PressButton() {
  if (!IsPlaying()) return;
  const bool ended = secondsLeft_ <= 0;
  // Past this line only a video can still be unfinished, so End gets false only for a skipped
  // video.
  if (kind_ == HouseAdKind::Interstitial && !ended) return;
  End(ended);
}

void HouseAdView::Update() {
  if (!IsPlaying() || secondsLeft_ <= 0) return;
  // A long frame must land on exactly 0, which counts as ended: with 0.1 left, a frame of 0.25
  // gives 0, not -0.15.
  secondsLeft_ = std::max(secondsLeft_ - time().unscaledDeltaTime, 0.0f);
  Refresh();
}

void HouseAdView::Refresh() {
  const bool ended = secondsLeft_ <= 0;
  const bool video = kind_ == HouseAdKind::RewardedVideo;
  // With 2 of 5 seconds left the bar is 0.6 full; a zero length counts as full and is never
  // divided by.
  parts_.progress->SetFillAmount(length_ > 0 ? 1.0f - secondsLeft_ / length_ : 1.0f);
  // A video can always be skipped; an interstitial's close waits for its delay.
  parts_.button->interactable = video || ended;
  const char* glyph = video && !ended ? house_ad_art::SkipGlyph : house_ad_art::CloseGlyph;
  if (parts_.buttonGlyph->art.name() != glyph) parts_.buttonGlyph->art.Set(glyph);
  // An interstitial's pill goes once it may be closed; a video's keeps the tick of its reward.
  parts_.countdownPill->SetActive(video || !ended);
  // Rounding up shows 5 for 4.2 and 1 for 0.3. The number becomes 0 only at the end, so the early
  // return below cannot swallow the tick.
  const int seconds = static_cast<int>(std::ceil(secondsLeft_));
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (ended && video) {
    parts_.countdown->SetText(EarnedMark);
    parts_.countdown->color = EarnedColor;
  } else {
    parts_.countdown->SetText(std::to_string(seconds));
  }
}

void HouseAdView::End(bool watchedToTheEnd) {
  // Hidden first, so that a handler which asks IsPlaying gets false and can start another ad.
  parts_.overlay->SetActive(false);
  if (onEnd) onEnd(kind_, watchedToTheEnd);
}

engine::Vec2 BannerCentre(engine::BannerPosition position) {
  using namespace hud_layout;
  using engine::BannerPosition;
  // Half a button, the margin and half the banner's width (160) are added to the column's centre,
  // leaving the strip's edge 4 pixels clear of the buttons.
  const float laneLeft = LeftColumn + SideButtonSize / 2 + BannerMargin + BannerHalfSize.x;
  const float laneRight = RightColumn - SideButtonSize / 2 - BannerMargin - BannerHalfSize.x;
  // Y grows downwards: the top position adds to the bar's centre, the bottom one subtracts.
  const float top = TopBarCentre.y + TopBarSize.y / 2 + BannerMargin + BannerHalfSize.y;
  const float bottom = BottomBarCentre.y - BottomBarSize.y / 2 - BannerMargin - BannerHalfSize.y;
  switch (position) {
    case BannerPosition::Top: return {Screen.x / 2, top};
    case BannerPosition::TopLeft: return {laneLeft, top};
    case BannerPosition::TopRight: return {laneRight, top};
    case BannerPosition::BottomLeft: return {laneLeft, bottom};
    case BannerPosition::BottomRight: return {laneRight, bottom};
    case BannerPosition::Bottom: break;
  }
  return {Screen.x / 2, bottom};
}
