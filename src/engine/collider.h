#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/collider_shape.h"
#include "engine/component.h"
#include "engine/vec2.h"

namespace engine {

// A 2D shape on an object that physics queries find and trigger contacts report. It takes part
// while it is enabled and its object is active and not being destroyed. The shape follows the
// object's world position and lossy scale; rotation is ignored, so boxes stay axis-aligned.
class Collider : public Component {
 public:
  Vec2 offset{};          // the shape's centre from the object's position, in local (scaled) units
  bool isTrigger = false;  // reports contacts instead of being an obstacle

  // The collider's tag: the one set here, else its object's tag.
  const std::string& tag() const;
  // Overrides the object's tag for this collider; an empty tag restores it.
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view expected) const { return tag() == expected; }

  // The shape where the object stands now, in world units.
  virtual ColliderShape worldShape() const = 0;

  // Entering and leaving the physics world follows the component's own lifecycle.
  void OnEnable() final;
  void OnDisable() final;

 protected:
  // The shape's centre in world units.
  Vec2 worldCentre() const;
  // The object's lossy scale without signs: a mirrored object keeps its size.
  Vec2 worldScale() const;

 private:
  friend class Physics;

  std::string tag_;  // empty: the object's tag
  bool inWorld_ = false;
};

// An axis-aligned box collider.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 boxSize = {1.0f, 1.0f}) : size(boxSize) {}

  Vec2 size;  // width and height in local units

  ColliderShape worldShape() const override;
};

// A circle collider; a non-uniform scale uses its larger axis.
class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float circleRadius = 0.5f) : radius(circleRadius) {}

  float radius;  // in local units

  ColliderShape worldShape() const override;
};

}  // namespace engine
