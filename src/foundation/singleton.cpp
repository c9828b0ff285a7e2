#include "foundation/singleton.h"

#include "engine/engine.h"

namespace singleton_detail {

engine::Component* FindFirstActive(bool (*accepts)(const engine::Component&)) {
  return engine::Engine::Exists() ? engine::Engine::Get().FindComponent(accepts) : nullptr;
}

void KeepAcrossSceneLoads(engine::Component& component) {
  component.engine().DontDestroyOnLoad(component.gameObject());
}

void DestroyObjectOf(engine::Component& component) { component.engine().Destroy(component.gameObject()); }

}  // namespace singleton_detail
