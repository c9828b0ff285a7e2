#pragma once

#include <memory>

#include "engine/clock.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/memory_preferences.h"
#include "engine/random.h"
#include "harness/owned_engine.h"

// An engine for the foundation tests: an in-memory store that counts its writes, a clock that stands
// still at FakeClock::DefaultStart and a seeded random source; each test case reaches them by name.
class TestEngine {
 public:
  TestEngine() : engine(MakeServices()) {}

  engine::MemoryPreferences* store = nullptr;
  engine::FakeClock* clock = nullptr;
  engine::test_support::OwnedEngine engine;

 private:
  engine::EngineServices MakeServices() {
    engine::EngineServices services;
    auto preferences = std::make_unique<engine::MemoryPreferences>();
    auto fakeClock = std::make_unique<engine::FakeClock>();
    store = preferences.get();
    clock = fakeClock.get();
    services.preferences = std::move(preferences);
    services.clock = std::move(fakeClock);
    services.random = std::make_unique<engine::SeededRandom>(7);
    return services;
  }
};
