#pragma once

#include "combat/live_list.h"
#include "engine/routine_handle.h"
#include "foundation/singleton.h"

namespace engine {
class Routine;
}
class IBullets;

// Steps every bullet in flight from one loop, in fixed steps: at most one step a frame, nominally
// 60 a second. Each step gives every registered bullet, in the order they joined, its simulation
// step and then its draw step.
class BulletsManager final : public Singleton<BulletsManager> {
 public:
  static constexpr float StepSeconds = 0.0167f;

  // Starts the loop.
  void OnEnable() override;
  void OnDestroy() override;

  // Joins and leaves the loop; a bullet may leave during a step (it hit, or left the field).
  void Register(IBullets& bullet);
  void UnRegister(IBullets& bullet);
  // Restarts the loop.
  void Init();

  // Bullets in flight.
  int size() const { return size_bullets; }
  bool IsRunning() const { return IsUpdate; }

 private:
  engine::Routine Steps();
  void Step();

  LiveList<IBullets> iBullets;
  int size_bullets = 0;
  bool IsUpdate = false;
  engine::RoutineHandle handle_Update;
};
