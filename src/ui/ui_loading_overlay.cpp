/*
 * Draws the loading overlay from the loader's state on each LateUpdate: opacity, bar, percentage,
 * text line and the bobbing formation. OnEnable resets the bar and the bob, and the constructor
 * keeps the formation's resting height.
 */
#include "ui/ui_loading_overlay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/loading_manager.h"

UILoadingOverlay::UILoadingOverlay(LoadingManager& loader, const UILoadingOverlayParts& parts)
    : Loader_(&loader), Parts_(parts) {
  // The bob is added to this fixed height on each frame, so the offsets do not pile up.
  if (Parts_.formation != nullptr) formationY_ = Parts_.formation->position().y;
}

void UILoadingOverlay::OnEnable() {
  shown_ = 0.0f;
  // No real percentage is -1, so the first 0% is written too.
  shownPercent_ = -1;
  bobSeconds_ = 0.0f;
}

void UILoadingOverlay::LateUpdate() {
  // Real seconds: a paused game (time scale 0) still shows its load moving.
  const float seconds = time().unscaledDeltaTime;
  if (Parts_.group != nullptr) Parts_.group->SetAlpha(Loader_->OverlayAlpha());
  // A frame of 1/60 second adds 0.02 at most, so a load already at 0.9 is caught up in about 45
  // frames.
  shown_ = std::min(Loader_->LoadProgress(), shown_ + FillPerSecond * seconds);
  if (Parts_.progress_bar != nullptr) Parts_.progress_bar->SetFillAmount(shown_);
  WriteProgressText();
  if (Parts_.information_text != nullptr) Parts_.information_text->SetText(Loader_->UILoadingInformation);
  if (Parts_.formation != nullptr) {
    bobSeconds_ += seconds;
    const float bob = BobPixels * std::sin(2.0f * std::numbers::pi_v<float> * BobPerSecond * bobSeconds_);
    const engine::Vec2 at = Parts_.formation->position();
    Parts_.formation->SetPosition({at.x, formationY_ + bob});
  }
}

void UILoadingOverlay::WriteProgressText() {
  const int percent = static_cast<int>(std::lround(shown_ * 100.0f));
  if (Parts_.progress_text == nullptr || percent == shownPercent_) return;
  shownPercent_ = percent;
  // The conversion may use 7 of the 8 characters, which leaves one for the percent sign.
  char text[8];
  char* end = std::to_chars(text, text + sizeof text - 1, percent).ptr;
  *end++ = '%';
  Parts_.progress_text->SetText(std::string_view(text, static_cast<std::size_t>(end - text)));
}
