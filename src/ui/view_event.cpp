/*
 * Polls whether the object's picture overlaps the visible area and raises an event only when the
 * answer changes. The frame check and OnDisable both go through Become, so disabling an object
 * already out of sight raises nothing.
 */
#include "ui/view_event.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/transform.h"
#include "engine/ui/ui_rect.h"

namespace {

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool Overlap(const engine::RectF& a, const engine::RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void ViewEvent::LateUpdate() { Become(SeenNow()); }

void ViewEvent::OnDisable() { Become(false); }

bool ViewEvent::SeenNow() const {
  const engine::RectF screenRect{0.0f, 0.0f, screen().width, screen().height};
  // With a UIRect present, the sprite and camera are not consulted.
  if (const auto* element = gameObject().GetComponent<engine::UIRect>()) {
    const engine::RectF rect = element->ScreenRect();
    return element->enabled() && rect.w > 0 && rect.h > 0 && Overlap(rect, screenRect);
  }
  const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  const engine::Camera* camera = engine::Camera::main();
  if (sprite == nullptr || !sprite->enabled() || camera == nullptr) return false;
  const engine::Vec2 scale = transform().lossyScale();
  // A mirrored sprite has a negative scale; width 2 at scale -3 must still give a half width of 3.
  const engine::Vec2 half{sprite->size.x * std::fabs(scale.x) / 2, sprite->size.y * std::fabs(scale.y) / 2};
  const engine::Vec2 centre = transform().position();
  const engine::Vec2 view = camera->transform().position();
  const engine::RectF world{centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
  const engine::RectF seen{view.x - camera->orthographicHalfWidth(), view.y - camera->orthographicSize,
                           2 * camera->orthographicHalfWidth(), 2 * camera->orthographicSize};
  return Overlap(world, seen);
}

void ViewEvent::Become(bool visible) {
  if (visible == visible_) return;
  // Stored before the event, so a listener reading IsVisible gets the new state.
  visible_ = visible;
  if (visible) {
    OnVisible.Raise();
  } else {
    OnInVisible.Raise();
  }
}
