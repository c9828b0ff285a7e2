#pragma once

#include "engine/component.h"
#include "engine/routine_handle.h"
#include "engine/vec2.h"

namespace engine {
class Button;
class DropShadow;
class Routine;
}  // namespace engine

// The pressable look of a button: on a press it sinks by shadowValue while its drop shadow shrinks
// to nothing, and it rises back on release, when the pointer slides off it, or at the latest 0.1 s
// after the press. Put it on an object that has a Button and a DropShadow (engine/ui/drop_shadow.h).
//
// The moves are made on the local position, so that a button inside a panel that is still popping
// in or sliding keeps its place in the panel, and always between its resting place and shadowValue
// below it, so that a press while it is still rising does not shift where it rests. Positions and offsets are logical pixels, y down: the
// shadow lies shadowValue below the face while up, and under it (offset 0) while down.
class ButtonController final : public engine::Component {
 public:
  enum class ClickStates { Down = 0, Up = 1 };

  static constexpr float FallBackSeconds = 0.1f;  // real seconds from a press to the latest rise

  int shadowValue = 5;      // logical pixels the button sinks
  float speed = 40.0f;      // each frame closes frame time x speed of the distance left (1/s)
  engine::Vec2 currentPosition{};  // the local position the button moves toward
  engine::Vec2 currentShadow{};    // the shadow offset it moves toward
  ClickStates click = ClickStates::Up;

  // Takes the resting place and hooks the Button's presses.
  void Start() override;
  // A press: sinks the button, unless it is down or on its way down already.
  void ClickState();
  // A release: lets a sunk button rise back.
  void LeaveState();
  // Moves the face and the shadow toward their targets, and notices the pointer sliding off.
  void Update() override;

 private:
  engine::Routine FallBackMouseUp();

  engine::Button* button_ = nullptr;
  engine::DropShadow* shadow_ = nullptr;
  engine::RoutineHandle fallBack_;
  engine::Vec2 rest_{};  // the local position at Start
  bool held_ = false;  // a press that began on the button has not ended
};
