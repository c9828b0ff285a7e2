/*
 * Jitters the camera from a routine and keeps the resting place beside its handle: a handle that
 * is not null means a shake is running and the camera has to be put back.
 */
#include "combat/camera_manager.h"

#include "engine/random.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"

void CameraManager::FxShakeCamera() {
  if (camera_transform == nullptr) return;
  // Has to come before the resting place is read, which would otherwise be taken in mid-jolt and
  // leave the camera shifted.
  Settle();
  rest_position = camera_transform->position();
  handle_shake = StartRoutine(Shake());
}

void CameraManager::OnDisable() { Settle(); }

void CameraManager::Settle() {
  if (handle_shake.IsNull()) return;
  StopRoutine(handle_shake);
  handle_shake = {};
  if (camera_transform != nullptr) camera_transform->SetPosition(rest_position);
}

engine::Routine CameraManager::Shake() {
  engine::Random& random = this->random();
  for (float elapsed = 0.0f; elapsed < shake_seconds; elapsed += time().deltaTime) {
    // Halfway, at 0.15 s of 0.3 s, a strength of 0.25 is down to 0.125.
    const float reach = shake_strength * (1.0f - elapsed / shake_seconds);
    camera_transform->SetPosition(rest_position +
                                  engine::Vec2{random.Range(-reach, reach), random.Range(-reach, reach)});
    co_await engine::NextFrame{};
  }
  camera_transform->SetPosition(rest_position);
  handle_shake = {};
}
