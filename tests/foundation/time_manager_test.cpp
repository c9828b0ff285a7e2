/*
 * Steps an engine by hand and checks that registered callbacks run once per frame in the order
 * they were added, and that the manager sums scaled time. The callbacks report through one global
 * list, so it is cleared before each run.
 */
#include "engine/game_object.h"
#include "engine/time.h"
#include "foundation/time_manager.h"
#include "harness/owned_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_calls.h"

namespace {

std::vector<std::string> calls;

struct Ticker {
  std::string name;
  void Tick() { calls.push_back(name); }
};

TEST(TimeManager, RunsItsCallbacksEveryFrameInOrderAndSumsGameTime) {
  calls.clear();
  engine::test_support::OwnedEngine engine;
  TimeManager& manager = engine::CreateObject(engine, "time").AddComponent<TimeManager>();
  Ticker a{"a"};
  Ticker b{"b"};
  // Both entries name the same method, so the object's address is what tells them apart when one
  // is removed.
  manager.RegisterTimeUpdate<&Ticker::Tick>(&a).RegisterTimeUpdate<&Ticker::Tick>(&b);
  engine::Step(engine, 0.25f);
  engine::Step(engine, 0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "b"}));
  EXPECT_FLOAT_EQ(manager.CurrentTime(), 0.5f);

  manager.UnregisterTimeUpdate<&Ticker::Tick>(&a);
  engine::TimeOf(engine).timeScale = 0.5f;
  calls.clear();
  engine::Step(engine, 0.25f);
  EXPECT_EQ(calls, std::vector<std::string>{"b"});
  // 0.5 from before plus 0.25 × 0.5 = 0.125.
  EXPECT_FLOAT_EQ(manager.CurrentTime(), 0.625f) << "game time, so slowed by the time scale";
}

}  // namespace
