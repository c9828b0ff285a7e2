#pragma once

#include "engine/routine_handle.h"
#include "engine/vec2.h"
#include "foundation/singleton.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine

// Shakes the camera on big explosions: the camera jitters around where it stands and settles back.
// A new shake starts over from the first jolt.
class CameraManager final : public Singleton<CameraManager> {
 public:
  // Stops a running shake (the camera back in place) and plays the shake from its start.
  void FxShakeCamera();
  bool IsShaking() const { return !handle_shake.IsNull(); }

  void OnDisable() override;

  // Scene data: the camera's object, and the shake's length and reach.
  engine::Transform* camera_transform = nullptr;
  float shake_seconds = 0.3f;    // s
  float shake_strength = 0.25f;  // world units, at the first jolt; it fades to nothing

 private:
  engine::Routine Shake();
  void Settle();

  engine::RoutineHandle handle_shake;
  engine::Vec2 rest_position{};
};
