#pragma once

#include "engine/component.h"
#include "engine/vec2.h"

namespace engine {
class Transform;
struct Screen;
}  // namespace engine

// Moves a piece of the screen that sits at the top edge (a strip, an overlay) down out of the way
// of a notch or a status bar: by the screen's top inset, each time it is enabled, from where it was
// built. A desktop window has no inset, so there it stays where it is.
class TopSafeArea final : public engine::Component {
 public:
  explicit TopSafeArea(engine::Transform& area) : TransformArea_(&area) {}

  engine::Transform* TransformArea_;  // the transform to shift

  void OnEnable() override;

  // The height of the screen's top edge that the safe area leaves out: |screen height - safe-area
  // height - the safe area's distance from the bottom edge| (logical pixels).
  static float TopInset(const engine::Screen& screen);

 private:
  bool placed_ = false;
  engine::Vec2 built_{};  // the local position before the first shift
};
