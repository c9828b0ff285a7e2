/*
 * Converts a world transform into the screen placement that sprites and world texts draw with.
 */
#include "engine/scene/world_drawable.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/transform.h"

namespace engine {

ScreenPlacement PlaceOnScreen(const Transform& transform, const Camera& camera) {
  const Vec2 screen = camera.WorldToScreenPoint(transform.position());
  // An object turned 30 degrees under a camera turned 10 gets 10 - 30 = -20.
  return {.centre = {screen.x, screen.y},
          .scale = transform.lossyScale(),
          .rotation = camera.transform().rotation() - transform.rotation(),
          .pixelsPerUnit = 1.0f / camera.worldUnitsPerPixel()};
}

void WorldDrawable::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace engine
