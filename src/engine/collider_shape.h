#pragma once

#include <optional>

#include "engine/vec2.h"

namespace engine {

// A collider's shape in world units: an axis-aligned box or a circle. Shapes are closed: touching
// edges overlap, and a point on an edge is inside.
struct ColliderShape {
  enum class Kind { Box, Circle };

  Kind kind = Kind::Box;
  Vec2 centre{};
  Vec2 halfSize{};     // box only: half the width and height
  float radius = 0.0f;  // circle only

  static ColliderShape Box(Vec2 centre, Vec2 halfSize) { return {Kind::Box, centre, halfSize, 0.0f}; }
  static ColliderShape Circle(Vec2 centre, float radius) { return {Kind::Circle, centre, {}, radius}; }
};

// Where a swept box first touches a shape.
struct SweepContact {
  float distance = 0.0f;  // world units travelled; 0 when the box starts touching
  Vec2 normal{};          // the shape's surface normal at the contact, or minus the direction at 0
};

bool Overlaps(const ColliderShape& a, const ColliderShape& b);
bool Contains(const ColliderShape& shape, Vec2 point);
// The point of the shape nearest to point (point itself when it is inside).
Vec2 ClosestPoint(const ColliderShape& shape, Vec2 point);
// Half extents of the axis-aligned box around a box of this size turned by degrees.
Vec2 TurnedBoxHalfSize(Vec2 size, float degrees);
// Moves an axis-aligned box of halfSize from origin along a unit direction (zero: stays put) for
// up to maxDistance world units; the first contact with target, if any.
std::optional<SweepContact> SweepBox(Vec2 origin, Vec2 halfSize, Vec2 direction, float maxDistance,
                                     const ColliderShape& target);

}  // namespace engine
