/*
 * Writes each option straight into the tween's slot, looked up afresh through the handle on every
 * call, so a setter on an ended tween changes nothing and still returns the builder for chaining.
 */
#include "engine/tween_builder.h"

#include <algorithm>

#include "engine/tween.h"
#include "engine/tweens.h"

namespace engine {

TweenBuilder& TweenBuilder::SetEase(Ease ease) {
  if (Tween* t = tween()) t->ease = ease;
  return *this;
}

TweenBuilder& TweenBuilder::SetDelay(float seconds) {
  if (Tween* t = tween()) t->delay = std::max(seconds, 0.0f);
  return *this;
}

TweenBuilder& TweenBuilder::SetLoops(int count, LoopType type) {
  if (Tween* t = tween()) {
    // A count of 0 becomes 1, and -5 becomes -1.
    t->loops = count < 0 ? -1 : std::max(count, 1);
    t->loopType = type;
  }
  return *this;
}

TweenBuilder& TweenBuilder::SetUpdate(bool unscaledTime) {
  if (Tween* t = tween()) t->unscaled = unscaledTime;
  return *this;
}

TweenBuilder& TweenBuilder::OnComplete(std::function<void()> callback) {
  if (Tween* t = tween()) t->onComplete = std::move(callback);
  return *this;
}

Tween* TweenBuilder::tween() const { return tweens_->Find(handle_); }

}  // namespace engine
