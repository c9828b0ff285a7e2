/*
 * Turns a collider's local offset and size into a world-space shape, and adds the collider to the
 * physics world or removes it as the component is enabled or disabled.
 */
#include "engine/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics.h"

namespace engine {

const std::string& Collider::tag() const { return tag_.empty() ? gameObject().tag() : tag_; }

void Collider::OnEnable() { physics().Register(*this); }

void Collider::OnDisable() { physics().Unregister(*this); }

Vec2 Collider::worldScale() const {
  const Vec2 scale = transform().lossyScale();
  return {std::abs(scale.x), std::abs(scale.y)};
}

// The signed scale is used here, unlike for sizes, so mirroring moves the offset to the other
// side: an x offset of 2 at scale -1 becomes -2.
Vec2 Collider::worldCentre() const { return transform().position() + offset.Scaled(transform().lossyScale()); }

ColliderShape BoxCollider::worldShape() const {
  return ColliderShape::Box(worldCentre(), size.Scaled(worldScale()) * 0.5f);
}

ColliderShape CircleCollider::worldShape() const {
  const Vec2 scale = worldScale();
  return ColliderShape::Circle(worldCentre(), radius * std::max(scale.x, scale.y));
}

}  // namespace engine
