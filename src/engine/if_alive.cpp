/*
 * Takes a target's reference up front and resolves it afresh when the callback is about to run.
 */
#include "engine/if_alive.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"

namespace engine::alive_detail {

ObjectRef RefOf(const GameObject& object) { return object.ref(); }

ObjectRef RefOf(const Component& component) { return component.gameObject().ref(); }

bool IsAlive(ObjectRef ref) {
  // With no engine there is nothing to resolve against, so every reference counts as dead.
  if (!engine::LiveEngineExists()) return false;
  const GameObject* object = engine::Resolve(engine::LiveEngine(), ref);
  return object != nullptr && !object->isDestroying();
}

}  // namespace engine::alive_detail
