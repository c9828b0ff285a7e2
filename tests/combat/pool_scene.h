#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "combat/pool_manager.h"
#include "combat/pool_register.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "foundation/test_engine.h"

// A scene with a pool registry, and templates that count the copies they make.
class PoolScene : public TestEngine {
 public:
  PoolScene() : manager(engine::CreateObject(engine, "pools").AddComponent<PoolManager>()) {}

  // A template of plain objects named `name`, each given decorate's components.
  engine::Prefab Template(std::string name, std::function<void(engine::GameObject&)> decorate = {}) {
    return [this, name = std::move(name), decorate = std::move(decorate)](engine::Engine& e,
                                                                          engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& made = engine::CreateObject(e, name, parent);
      if (decorate) decorate(made);
      ++copiesMade;
      return made;
    };
  }

  PoolRegister& AddRegister(std::string name, std::vector<PoolRegister::PoolData> data) {
    return engine::CreateObject(engine, std::move(name)).AddComponent<PoolRegister>(std::move(data));
  }

  PoolManager& manager;
  int copiesMade = 0;
};
