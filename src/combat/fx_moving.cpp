/*
 * Keeps the drift in TransformPosition_, which Update advances along x and LateUpdate writes to
 * the transform. OnEnable starts at a randomly chosen end and heads for the other. At an end,
 * Update turns round and draws a new height and speed.
 */
#include "combat/fx_moving.h"

#include <cmath>

#include "engine/random.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/vec2.h"

namespace {
constexpr float SlowestSpeed = 0.8f;  // units per second
constexpr float FastestSpeed = 1.0f;
}  // namespace

void FxMoving::OnEnable() {
  const engine::Vec2 local = transform().localPosition();
  TransformPosition_ = {local.x, local.y, 0.0f};
  const bool startAtEnd = random().Range(0, 2) == 1;
  TransformPosition_.x = startAtEnd ? PositionEnd_.x : PositionStart_.x;
  Direction_ = !startAtEnd;  // heads for the other end
  RefreshSpeed();
  RefreshY();
  SetFlip(Direction_);
  SetPosition(TransformPosition_);
}

void FxMoving::Update() {
  const float step = Speed_ * time().deltaTime;
  TransformPosition_.x += Direction_ ? step : -step;
  const bool notThereYet = Direction_ ? TransformPosition_.x < PositionEnd_.x : TransformPosition_.x > PositionStart_.x;
  if (notThereYet) return;
  Direction_ = !Direction_;
  RefreshY();
  SetFlip(Direction_);
  RefreshSpeed();
  // Raised last, so listeners already find the new direction, height and speed.
  OnMovingEnd.Raise();
}

void FxMoving::LateUpdate() { transform().SetLocalPosition({TransformPosition_.x, TransformPosition_.y}); }

void FxMoving::SetFlip(bool Direction) {
  // A turn half-way round the vertical axis, in a flat world, is a mirror left to right.
  const engine::Vec2 scale = transform().localScale();
  // Taking the absolute width makes repeated calls harmless: a width of -2 becomes 2 for true and
  // stays -2 for false.
  const float width = std::fabs(scale.x);
  transform().SetLocalScale({Direction ? width : -width, scale.y});
}

void FxMoving::RefreshSpeed() { Speed_ = random().Range(SlowestSpeed, FastestSpeed); }

void FxMoving::RefreshY() {
  // With a start height of 3, 0.5 down and 1 up, the result lies between 2.5 and 4.
  TransformPosition_.y = PositionStart_.y + random().Range(-OffsetRandomDown_.y, OffsetRandomUp_.y);
}

void FxMoving::SetPosition(Vector3 position) {
  TransformPosition_ = position;
  transform().SetLocalPosition({position.x, position.y});
}
