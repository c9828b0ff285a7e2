#pragma once

#include <cstdint>
#include <functional>

#include "engine/ease.h"
#include "engine/tween_handle.h"

namespace engine {

struct Tween;
class Tweens;

// How a looping tween starts each new loop.
enum class LoopType : std::uint8_t {
  Restart,  // jump back to the start value
  Yoyo,     // play backwards, then forwards again
};

// Sets the options of a tween just created by Tweens, one call per option:
//   engine::TweensOf(engine).Scale(box, 1.0f, 0.1f).SetEase(Ease::OutBack).OnComplete([this] { ... });
// Options set after the tween has ended are ignored.
class TweenBuilder {
 public:
  // The curve of the progress; Ease::OutQuad unless set. Punch and shake keep their own shape.
  TweenBuilder& SetEase(Ease ease);
  // Waits this many seconds before the tween starts; the start value is read when it starts.
  TweenBuilder& SetDelay(float seconds);
  // Plays count times (1 unless set; -1 for no end), each loop lasting the duration.
  TweenBuilder& SetLoops(int count, LoopType type = LoopType::Restart);
  // True runs the tween on real time, so a paused or slowed game does not hold it back.
  TweenBuilder& SetUpdate(bool unscaledTime);
  // Called once when the tween ends (after the last loop), after its final value is applied; not
  // called when it is killed or its object is destroyed.
  TweenBuilder& OnComplete(std::function<void()> callback);

  // The tween, to kill or check it later.
  TweenHandle handle() const { return handle_; }
  operator TweenHandle() const { return handle_; }

 private:
  friend class Tweens;
  TweenBuilder(Tweens& tweens, TweenHandle handle) : tweens_(&tweens), handle_(handle) {}
  Tween* tween() const;

  Tweens* tweens_;
  TweenHandle handle_;
};

}  // namespace engine
