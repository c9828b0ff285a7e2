#include "engine/input.h"

#include <cstddef>

namespace engine {

void Input::BeginFrame() {
  pressed_ = false;
  released_ = false;
  back_ = backQueued_ > 0;
  if (back_) --backQueued_;
  std::size_t applied = 0;
  while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

void Input::Reset() {
  queue_.clear();
  backQueued_ = 0;
  back_ = false;
  held_ = false;
  pressed_ = false;
  released_ = false;
}

bool Input::Apply(const PointerEvent& event) {
  switch (event.phase) {
    case PointerPhase::Down:
      if (held_) return true;  // a second finger, or a repeated press of the same one
      // A frame reporting release-then-press would hide the new press from a reader that
      // handles the release first.
      if (released_) return false;
      held_ = true;
      pressed_ = true;
      activePointer_ = event.pointerId;
      position_ = event.position;
      return true;
    case PointerPhase::Move:
      if (!held_ || event.pointerId == activePointer_) position_ = event.position;
      return true;
    case PointerPhase::Up:
      if (!held_ || event.pointerId != activePointer_) return true;
      held_ = false;
      released_ = true;
      position_ = event.position;
      return true;
  }
  return true;
}

}  // namespace engine
