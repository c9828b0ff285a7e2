#pragma once

#include <memory>

#include "engine/engine_calls.h"
#include "engine/engine_services.h"

namespace engine::test_support {

// An engine a test owns without the engine's header: it stands wherever an Engine& is asked for,
// and the test reaches it through engine/engine_calls.h. A test of the engine itself holds an
// Engine instead.
class OwnedEngine {
 public:
  // services: what the engine is given (its defaults when empty).
  explicit OwnedEngine(EngineServices services = {});
  ~OwnedEngine();
  OwnedEngine(const OwnedEngine&) = delete;
  OwnedEngine& operator=(const OwnedEngine&) = delete;

  Engine& get() const { return *engine_; }
  operator Engine&() const { return *engine_; }

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::test_support
