/*
 * Passes the Singleton template's lookup, persistence and destruction to the engine, the last two
 * on whole game objects.
 */
#include "foundation/singleton.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"

namespace singleton_detail {

engine::Component* FindFirstActive(bool (*accepts)(const engine::Component&)) {
  // Without an engine, LiveEngine() is never called.
  return engine::LiveEngineExists() ? engine::FindComponent(engine::LiveEngine(), accepts) : nullptr;
}

void KeepAcrossSceneLoads(engine::Component& component) {
  engine::DontDestroyOnLoad(component.gameObject());
}

void DestroyObjectOf(engine::Component& component) { engine::Destroy(component.gameObject()); }

}  // namespace singleton_detail
