#pragma once

#include <vector>

#include "engine/routine_handle.h"
#include "foundation/singleton.h"

namespace engine {
class Routine;
}
class IIdle;

// Runs one lap routine per earning plane: after a random delay below a second (so that planes
// placed together do not pay in step) it calls the plane's EarnCoins once per lap until the plane
// stops or leaves.
class GameIdleAction final : public Singleton<GameIdleAction> {
 public:
  // Starts the laps of idle, time seconds each; an idle already registered keeps its routine.
  // The lap time is fixed here: boosts do not shorten a running lap routine.
  void RegisterIdle(IIdle& idle, float time);
  // Stops the laps of idle at once; nothing when it is not registered.
  void UnRegisterIdle(IIdle& idle);

  // Planes with a lap routine.
  int Count() const { return static_cast<int>(idle_object.size()); }

 private:
  engine::Routine Laps(IIdle& idle, float time);

  // Index-aligned: entry i of one belongs to entry i of the other.
  std::vector<IIdle*> idle_object;
  std::vector<engine::RoutineHandle> handle_idle_enumerator;
};
