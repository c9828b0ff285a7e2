/*
 * Answers containment, nearest-point, overlap and sweep questions for axis-aligned boxes and
 * circles. Overlaps and SweepBox grow one shape by the other, which reduces the question to a
 * point or a ray against simpler shapes. The ray helpers measure distance in multiples of the
 * direction vector, so it must have unit length for the results to be world units.
 */
#include "engine/collider_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// halfSize must not be negative, since std::clamp needs its low bound at or below its high one.
Vec2 Clamp(Vec2 point, Vec2 centre, Vec2 halfSize) {
  return {std::clamp(point.x, centre.x - halfSize.x, centre.x + halfSize.x),
          std::clamp(point.y, centre.y - halfSize.y, centre.y + halfSize.y)};
}

bool BoxContains(Vec2 centre, Vec2 halfSize, Vec2 point) {
  return std::abs(point.x - centre.x) <= halfSize.x && std::abs(point.y - centre.y) <= halfSize.y;
}

bool CircleContains(Vec2 centre, float radius, Vec2 point) {
  return (point - centre).SquaredLength() <= radius * radius;
}

// A ray against a box, by slabs; a ray starting inside touches at once.
std::optional<SweepContact> RayBox(Vec2 origin, Vec2 direction, float maxDistance, Vec2 centre, Vec2 halfSize) {
  if (BoxContains(centre, halfSize, origin)) return SweepContact{0.0f, -direction};
  // enter and exit bound the stretch of the ray that lies inside the slabs handled so far.
  // Starting them at 0 and maxDistance rules out boxes behind the ray or beyond its reach.
  float enter = 0.0f;
  float exit = maxDistance;
  Vec2 normal{};
  const float origins[2] = {origin.x, origin.y};
  const float directions[2] = {direction.x, direction.y};
  const float centres[2] = {centre.x, centre.y};
  const float halves[2] = {halfSize.x, halfSize.y};
  for (int axis = 0; axis < 2; ++axis) {
    const float low = centres[axis] - halves[axis];
    const float high = centres[axis] + halves[axis];
    // A ray parallel to this slab never crosses its edges, so it either misses outright or leaves
    // the stretch unchanged; dividing by zero is avoided.
    if (directions[axis] == 0.0f) {
      if (origins[axis] < low || origins[axis] > high) return std::nullopt;
      continue;
    }
    float near = (low - origins[axis]) / directions[axis];
    float far = (high - origins[axis]) / directions[axis];
    // A ray moving in the negative direction meets the high edge first.
    if (near > far) std::swap(near, far);
    // The slab entered last decides the face that is hit. From (0, 0) along (0.6, 0.8) towards a
    // box centred on (6, 6) with half size 1, x is entered at 8.33 and y at 6.25, so the contact
    // is at 8.33 with normal (-1, 0).
    if (near > enter) {
      enter = near;
      const float away = directions[axis] > 0.0f ? -1.0f : 1.0f;
      normal = axis == 0 ? Vec2{away, 0.0f} : Vec2{0.0f, away};
    }
    exit = std::min(exit, far);
    if (enter > exit) return std::nullopt;
  }
  return SweepContact{enter, normal};
}

// Solves |fromCentre + direction * t| = radius for a unit direction: t is -along plus or minus the
// root of the discriminant, and the smaller one is the first touch.
std::optional<SweepContact> RayCircle(Vec2 origin, Vec2 direction, float maxDistance, Vec2 centre, float radius) {
  if (CircleContains(centre, radius, origin)) return SweepContact{0.0f, -direction};
  const Vec2 fromCentre = origin - centre;
  const float along = Dot(fromCentre, direction);
  const float beyond = fromCentre.SquaredLength() - radius * radius;
  const float discriminant = along * along - beyond;
  // The origin is outside the circle by now, so a positive along means the ray is moving away. A
  // zero direction leaves the discriminant negative and misses too.
  if (along > 0.0f || discriminant < 0.0f) return std::nullopt;
  const float distance = -along - std::sqrt(discriminant);
  if (distance > maxDistance) return std::nullopt;
  return SweepContact{distance, (origin + direction * distance - centre) / radius};
}

// On equal distances the earlier candidate stays, so the order of the calls settles ties.
void KeepNearest(std::optional<SweepContact>& best, std::optional<SweepContact> candidate) {
  if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
}

}  // namespace

bool Contains(const ColliderShape& shape, Vec2 point) {
  return shape.kind == ColliderShape::Kind::Box ? BoxContains(shape.centre, shape.halfSize, point)
                                                : CircleContains(shape.centre, shape.radius, point);
}

Vec2 ClosestPoint(const ColliderShape& shape, Vec2 point) {
  if (shape.kind == ColliderShape::Kind::Box) return Clamp(point, shape.centre, shape.halfSize);
  if (CircleContains(shape.centre, shape.radius, point)) return point;
  return shape.centre + (point - shape.centre).Normalized() * shape.radius;
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
  using Kind = ColliderShape::Kind;
  if (a.kind == Kind::Box && b.kind == Kind::Box) {
    // Half widths of 1 and 2 with centres 3 apart still overlap, because the comparison includes
    // the edge.
    return BoxContains(a.centre, a.halfSize + b.halfSize, b.centre);
  }
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
    return CircleContains(a.centre, a.radius + b.radius, b.centre);
  }
  const ColliderShape& box = a.kind == Kind::Box ? a : b;
  const ColliderShape& circle = a.kind == Kind::Box ? b : a;
  // The circle reaches the box exactly when the box's point nearest to its centre lies within the
  // radius.
  return CircleContains(circle.centre, circle.radius, Clamp(circle.centre, box.centre, box.halfSize));
}

Vec2 TurnedBoxHalfSize(Vec2 size, float degrees) {
  const float radians = degrees * 3.14159265358979f / 180.0f;
  const float c = std::abs(std::cos(radians));
  const float s = std::abs(std::sin(radians));
  const Vec2 half = size * 0.5f;
  // A turned corner's coordinates are sums of these products with varying signs; absolute values
  // give the largest. A 4 by 2 box turned 90 degrees gives about (1, 2).
  return {c * half.x + s * half.y, s * half.x + c * half.y};
}

std::optional<SweepContact> SweepBox(Vec2 origin, Vec2 halfSize, Vec2 direction, float maxDistance,
                                     const ColliderShape& target) {
  // The box's centre against the target grown by the box (their Minkowski sum): a bigger box, or
  // for a circle a box with rounded corners, made of two crossed boxes and four corner circles.
  if (target.kind == ColliderShape::Kind::Box) {
    return RayBox(origin, direction, maxDistance, target.centre, target.halfSize + halfSize);
  }
  const float r = target.radius;
  std::optional<SweepContact> best;
  // One plain grown box would touch too early at the corners: with half size (1, 1) and r 1 it
  // would reach (2, 2), while the rounded corner ends near (1.71, 1.71) on the diagonal.
  KeepNearest(best, RayBox(origin, direction, maxDistance, target.centre, {halfSize.x + r, halfSize.y}));
  KeepNearest(best, RayBox(origin, direction, maxDistance, target.centre, {halfSize.x, halfSize.y + r}));
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
    KeepNearest(best, RayCircle(origin, direction, maxDistance, target.centre + halfSize.Scaled(corner), r));
  }
  return best;
}

}  // namespace engine
