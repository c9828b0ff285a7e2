/*
 * Follows one press from BeginPress through Hold to EndPress, raising the button events and
 * scrolling the view along the way. BeginPress fixes the button and scroll view for the whole
 * press; later frames only ask whether the pointer is still over that button or has travelled far
 * enough to drag. Both are kept as a raw pointer beside an object reference, and the reference is
 * resolved before the pointer is used.
 */
#include "engine/ui/ui_pointer.h"

#include <cmath>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_raycast.h"

namespace engine {

void UIPointer::Process() {
  const Input& input = this->input();
  const Vec2 position = input.pointerPosition();
  if (input.pressedThisFrame()) {
    BeginPress(position);
  } else if (input.held()) {
    Hold(position);
  }
  // A press and its release may land in the same frame.
  if (input.releasedThisFrame()) EndPress(position);
}

bool UIPointer::IsPointerOverUI() const {
  const Input& input = this->input();
  // pressOverUI_ keeps its value after the press ends, so the input has to confirm that a press is
  // still current.
  return pressOverUI_ && (input.held() || input.releasedThisFrame());
}

bool UIPointer::IsOverUI(Vec2 screen) {
  CollectCanvases(engine(), canvases_);
  return RaycastUI(canvases_, screen).target != nullptr;
}

Button* UIPointer::pressedButton() const {
  if (button_ == nullptr || engine::Resolve(engine(), buttonObject_) == nullptr) return nullptr;
  return button_;
}

ScrollView* UIPointer::draggedView() const {
  if (scrollView_ == nullptr || engine::Resolve(engine(), scrollObject_) == nullptr) return nullptr;
  return scrollView_;
}

Button* UIPointer::UsableButtonAt(Vec2 position) {
  CollectCanvases(engine(), canvases_);
  const UIHit hit = RaycastUI(canvases_, position);
  return hit.buttonUsable ? hit.button : nullptr;
}

void UIPointer::BeginPress(Vec2 position) {
  ReleaseButton();  // a press whose release was never seen
  CollectCanvases(engine(), canvases_);
  const UIHit hit = RaycastUI(canvases_, position);
  pressOverUI_ = hit.target != nullptr;
  pressPosition_ = lastPosition_ = position;
  dragging_ = false;
  scrollView_ = hit.scrollView;
  scrollObject_ = scrollView_ != nullptr ? scrollView_->gameObject().ref() : ObjectRef{};
  // An unusable button is not pressed, yet the press still counts as over the UI.
  button_ = hit.buttonUsable ? hit.button : nullptr;
  buttonObject_ = button_ != nullptr ? button_->gameObject().ref() : ObjectRef{};
  if (button_ == nullptr) return;
  button_->pressed_ = true;
  button_->onPointerDown.Raise();
}

void UIPointer::Hold(Vec2 position) {
  ScrollView* view = draggedView();
  // With a threshold of 10, a travel of exactly 10 is still a press and 11 starts the drag.
  if (view != nullptr && !dragging_ && Distance(position, pressPosition_) > dragThreshold) {
    dragging_ = true;
    lastPosition_ = pressPosition_;  // the content catches up with the whole way travelled
    ReleaseButton();
  }
  if (dragging_ && view != nullptr) {
    // Screen y grows downwards: a finger moving up scrolls the content up.
    const float scale = std::fabs(view->transform().lossyScale().y);
    // Screen pixels become content units: 12 pixels at scale 2 scroll by 6.
    if (scale > 0) view->ScrollBy((lastPosition_.y - position.y) / scale);
  }
  lastPosition_ = position;
  // Sliding off clears the pressed look and sliding back restores it, as long as the button is
  // still usable.
  if (Button* held = pressedButton()) held->pressed_ = UsableButtonAt(position) == held;
}

void UIPointer::EndPress(Vec2 position) {
  // Takes in the release position first: it may start a drag, which drops the click, or lie off
  // the button.
  if (!dragging_) Hold(position);
  dragging_ = false;
  scrollView_ = nullptr;
  scrollObject_ = {};
  Button* released = pressedButton();
  // Must be read before ReleaseButton, which clears pressed_.
  const bool overIt = released != nullptr && released->pressed_;
  ReleaseButton();
  if (overIt) released->onClick.Raise();
}

void UIPointer::ReleaseButton() {
  // Looked up before the fields are cleared, and they are cleared before onPointerUp, so a handler
  // asking for pressedButton() gets nullptr.
  Button* released = pressedButton();
  button_ = nullptr;
  buttonObject_ = {};
  if (released == nullptr) return;
  released->pressed_ = false;
  released->onPointerUp.Raise();
}

}  // namespace engine
