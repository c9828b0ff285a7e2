/*
 * Chooses the active camera by scanning the live objects, and converts points between screen and
 * world; each conversion undoes the other's steps in reverse.
 */
#include "engine/camera.h"
#include "engine/game_object.h"

#include "engine/engine_calls.h"

namespace engine {

Camera* Camera::main() {
  Camera* first = nullptr;
  for (const auto& object : engine::ObjectsOf(engine::LiveEngine())) {
    if (object->isDestroying() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      auto* camera = dynamic_cast<Camera*>(component.get());
      if (!camera || !camera->enabled()) continue;
      // A tagged camera ends the scan, even when an untagged one came earlier.
      if (object->CompareTag(MainCameraTag)) return camera;
      if (!first) first = camera;
    }
  }
  return first;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  // With the default sizes a pixel is 10 / 960 units, so (270, 0) becomes (0, -5), then (0, 5)
  // once y is flipped.
  const Vec2 fromCentre = (screen - viewportSize * 0.5f) * worldUnitsPerPixel();
  return transform().position() + Vec2{fromCentre.x, -fromCentre.y}.Rotated(transform().rotation());
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  const Vec2 fromCentre = (world - transform().position()).Rotated(-transform().rotation()) / worldUnitsPerPixel();
  return viewportSize * 0.5f + Vec2{fromCentre.x, -fromCentre.y};
}

}  // namespace engine
