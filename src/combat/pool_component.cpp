/*
 * Runs a return timer for a pooled object: activation starts it, deactivation stops it, so an
 * object returned early carries no old timer into its next use.
 */
#include "combat/pool_component.h"

#include "combat/pool_extension.h"
#include "engine/game_object.h"
#include "engine/routine.h"

namespace {
constexpr float ShortestDuration = 0.01f;  // s; shorter means "returned by other code"
}  // namespace

void PoolComponent::ReturnPools() { PoolExtension::SetPool(poolID, gameObject()); }

void PoolComponent::OnEnable() {
  if (duration < ShortestDuration) return;
  // Ends a timer still held, so one at most runs.
  StopRoutine(handleCoroutine);
  handleCoroutine = StartRoutine(ReturnAfterDuration());
}

void PoolComponent::OnDisable() {
  StopRoutine(handleCoroutine);
  handleCoroutine = {};
}

engine::Routine PoolComponent::ReturnAfterDuration() {
  co_await engine::WaitSeconds{duration};
  ReturnPools();
}
