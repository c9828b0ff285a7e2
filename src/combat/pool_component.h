#pragma once

#include "combat/pool_enums.h"
#include "engine/component.h"
#include "engine/routine_handle.h"

namespace engine {
class Routine;
}

// Sends its pooled object back to its pool a while after each activation. With a duration below
// 0.01 s it waits for other code to return the object.
class PoolComponent final : public engine::Component {
 public:
  explicit PoolComponent(PoolEnums::PoolId id = PoolEnums::PoolId::None, float seconds = 0.0f)
      : poolID(id), duration(seconds) {}

  // Returns the object to pool poolID now.
  void ReturnPools();

  void OnEnable() override;
  void OnDisable() override;

  PoolEnums::PoolId poolID;
  float duration;  // s from activation to return

 private:
  engine::Routine ReturnAfterDuration();

  engine::RoutineHandle handleCoroutine;
};
