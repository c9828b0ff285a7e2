/*
 * Reaches the engine and its subsystems through the owning object, and tells the engine when the
 * enabled state changes. The accessors dereference owner_, so they need an attached component,
 * whereas isActiveAndEnabled and SetEnabled also cope with a null owner.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->engine(); }

Time& Component::time() const { return owner_->engine().time(); }

Tweens& Component::tweens() const { return owner_->engine().tweens(); }

Random& Component::random() const { return owner_->engine().random(); }

Input& Component::input() const { return owner_->engine().input(); }

Physics& Component::physics() const { return owner_->engine().physics(); }

Screen& Component::screen() const { return owner_->engine().screen(); }

NativeServices& Component::native() const { return owner_->engine().native(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && !owner_->isDestroying() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  const bool objectActive = owner_ && !owner_->isDestroying() && owner_->activeInHierarchy();
  // Stored before the engine is told, so isActiveAndEnabled already gives the new answer during
  // either call. With no active object, only the flag changes.
  enabled_ = enabled;
  if (!objectActive) return;
  if (enabled) {
    engine().EnableComponent(*this);
  } else {
    engine().DisableComponent(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Checked before engine() is used, so a component without an owner gets the null handle instead
  // of a null dereference.
  if (!isActiveAndEnabled()) return {};
  return engine().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { engine().routines().Stop(handle); }

void Component::StopAllRoutines() { engine().routines().StopOwnedBy(this); }

}  // namespace engine
