#pragma once

#include "engine/component.h"
#include "engine/vec2.h"

namespace engine {

// An orthographic view of the world, centred on its object's position and turned with its
// rotation (scale does not apply). Screen points are logical pixels from the top-left corner with
// y down; world points have y up.
class Camera : public Component {
 public:
  // The tag that marks the camera the game looks through when there are several.
  static constexpr const char* MainCameraTag = "MainCamera";

  float orthographicSize = 5.0f;          // half the view height, in world units
  Vec2 viewportSize{540.0f, 960.0f};      // the screen, in logical pixels

  // The camera the game looks through: the first active and enabled camera whose object is
  // tagged MainCameraTag, else the first active and enabled camera, else nullptr.
  static Camera* main();

  // Width over height of the viewport.
  float aspect() const { return viewportSize.x / viewportSize.y; }
  // Half the view width, in world units.
  float orthographicHalfWidth() const { return orthographicSize * aspect(); }
  // World units per logical pixel.
  float worldUnitsPerPixel() const { return 2.0f * orthographicSize / viewportSize.y; }

  // The world point seen at a screen point (pixels, y down).
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  // The screen point (pixels, y down) where a world point is seen; it may lie off the screen.
  Vec2 WorldToScreenPoint(Vec2 world) const;
};

}  // namespace engine
