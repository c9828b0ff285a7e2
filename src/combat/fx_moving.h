#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "foundation/vector.h"

// A decoration that drifts sideways between two x positions of its parent's space, at a random
// speed and height for each pass, and faces the way it goes (the floating bonus rides on it).
class FxMoving final : public engine::Component {
 public:
  // Faces the way of Direction: as built when true, mirrored left to right otherwise.
  void SetFlip(bool Direction);
  // A new speed for the pass, 0.8 to 1 units per second.
  void RefreshSpeed();
  // A new height for the pass: the start height moved by up to OffsetRandomUp_.y up or
  // OffsetRandomDown_.y down.
  void RefreshY();
  // Moves it to position (parent's space) and drifts on from there.
  void SetPosition(Vector3 position);

  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  // Scene data (parent's space, world units).
  Vector3 PositionStart_{};
  Vector3 PositionEnd_{};
  Vector3 OffsetRandomUp_{};
  Vector3 OffsetRandomDown_{};

  // Raised each time it reaches an end and turns.
  engine::Event<> OnMovingEnd;

  const Vector3& TransformPosition() const { return TransformPosition_; }
  bool Direction() const { return Direction_; }
  float Speed() const { return Speed_; }

 private:
  Vector3 TransformPosition_{};
  bool Direction_ = true;  // true: heading for PositionEnd_
  float Speed_ = 1.0f;     // units per second
};
