/*
 * Turns pointer events into two targets, one for the face and one for the shadow, and eases both
 * toward them frame by frame. ClickState and LeaveState set the targets and leave the visible
 * moving to Update. The target shadow also serves as the state: zero means sunk, full depth means
 * up.
 */
#include "ui/button_controller.h"

#include <cmath>
#include <cstdlib>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_shadow.h"

namespace {

// Closer than this a move is over: the lerp alone never quite arrives.
constexpr float Arrived = 0.01f;  // logical pixels

}  // namespace

void ButtonController::Start() {
  button_ = gameObject().GetComponent<engine::Button>();
  shadow_ = gameObject().GetComponent<engine::DropShadow>();
  if (button_ == nullptr || shadow_ == nullptr) {
    engine::LogWarning("ButtonController on {0} needs a Button and a DropShadow; it stays still", gameObject().name());
    SetEnabled(false);
    return;
  }
  rest_ = transform().localPosition();
  currentPosition = rest_;
  currentShadow = shadow_->effectDistance;
  click = ClickStates::Up;
  button_->onPointerDown.Add(this, [this] {
    engine::LogDebug("Mouse Down: {0}", gameObject().name());
    held_ = true;
    ClickState();
  });
  button_->onClick.Add(this, [this] {
    engine::LogDebug("Clicked: {0}", gameObject().name());
    ClickState();
  });
  button_->onPointerUp.Add(this, [this] {
    engine::LogDebug("Mouse Up");
    held_ = false;
    LeaveState();
  });
}

void ButtonController::ClickState() {
  // With shadowValue 5, the first press takes the target shadow from 5 to 0 and the face to
  // rest_.y + 5; a second call finds 0 instead of 5 and does nothing.
  if (std::fabs(currentShadow.y) != static_cast<float>(std::abs(shadowValue)) || click != ClickStates::Up) return;
  const auto sink = static_cast<float>(shadowValue);
  currentPosition.y = rest_.y + sink;
  currentShadow.y -= sink;
  click = ClickStates::Down;
  // The timer of an earlier press must go, or it would lift this press too soon.
  StopRoutine(fallBack_);
  fallBack_ = StartRoutine(FallBackMouseUp());
}

void ButtonController::LeaveState() {
  // A sunk button always rises, also when its fall ended before the release: it must never stay down.
  if (currentShadow.y != 0.0f) return;
  // Once the target is back at full depth, further calls return above, so release, slide-off and
  // timer may each call this.
  const auto sink = static_cast<float>(shadowValue);
  currentPosition.y = rest_.y;
  currentShadow.y += sink;
}

void ButtonController::Update() {
  if (held_ && !button_->isPressed()) {
    engine::LogDebug("Mouse Exit");
    held_ = false;
    LeaveState();
  }
  engine::Vec2 position = transform().localPosition();
  if (position.y == currentPosition.y) return;
  // At 60 frames a second t is about 0.67, so 5 px left become about 1.7; at 30 it is capped at 1
  // and the move ends in one frame.
  const float t = std::fmin(1.0f, time().unscaledDeltaTime * speed);
  const engine::Vec2 target{position.x, currentPosition.y};
  position = std::fabs(target.y - position.y) * (1.0f - t) < Arrived ? target : engine::Lerp(position, target, t);
  shadow_->effectDistance = position == target ? currentShadow : engine::Lerp(shadow_->effectDistance, currentShadow, t);
  transform().SetLocalPosition(position);
  // Still above the target: on the way down while the shadow shrinks.
  if (position.y < currentPosition.y) {
    click = shadow_->effectDistance.y > currentShadow.y ? ClickStates::Down : ClickStates::Up;
  } else {
    // This is reached at the bottom too, but there the zero target shadow still blocks a second
    // sink.
    click = ClickStates::Up;
  }
}

engine::Routine ButtonController::FallBackMouseUp() {
  co_await engine::WaitRealSeconds{FallBackSeconds};
  LeaveState();
}
