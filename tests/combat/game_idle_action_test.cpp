#include "combat/game_idle_action.h"

#include <gtest/gtest.h>

#include "combat/idle.h"
#include "combat_scene.h"
#include "engine/random.h"

namespace {

// Counts its laps.
class CountingIdle final : public IIdle {
 public:
  void IdleRegister() override {}
  void IdleUnRegister() override {}
  void EarnCoins() override { ++laps; }
  engine::Vec2 GetPosition() const override { return {}; }
  bool IsStop() const override { return stopped; }

  int laps = 0;
  bool stopped = false;
};

// The first-delay draws, then one draw a lap for the plane's chatter.
CombatScene::Options WithDraws(std::vector<float> draws) {
  draws.insert(draws.end(), 20, 0.9f);
  CombatScene::Options options;
  options.random = std::make_unique<engine::ScriptedRandom>(std::move(draws));
  return options;
}

TEST(GameIdleAction, LapsStartAfterARandomDelayBelowASecondAndPayOncePerLap) {
  CombatScene scene(WithDraws({0.5f, 0.0f}));
  CountingIdle first;
  CountingIdle second;
  scene.laps->RegisterIdle(first, 2.0f);   // first lap ends at 0.5 + 2
  scene.laps->RegisterIdle(first, 9.0f);   // already running: nothing, no draw
  scene.laps->RegisterIdle(second, 2.0f);  // no delay
  EXPECT_EQ(scene.laps->Count(), 2);
  scene.Play(2.3f);
  EXPECT_EQ(first.laps, 0);
  EXPECT_EQ(second.laps, 1);
  scene.Play(4.3f);  // t = 6.6
  EXPECT_EQ(first.laps, 3);
  EXPECT_EQ(second.laps, 3);
}

TEST(GameIdleAction, LeavingStopsAtOnceAndAStoppedIdleEndsAtItsNextWakeUp) {
  CombatScene scene(WithDraws({0.0f, 0.0f}));
  CountingIdle leaving;
  CountingIdle stopping;
  scene.laps->RegisterIdle(leaving, 1.0f);
  scene.laps->RegisterIdle(stopping, 1.0f);
  scene.Play(1.5f);
  scene.laps->UnRegisterIdle(leaving);
  stopping.stopped = true;
  scene.Play(3.0f);
  EXPECT_EQ(leaving.laps, 1);
  EXPECT_EQ(stopping.laps, 1);
  EXPECT_EQ(scene.laps->Count(), 1);  // a stopped idle stays listed until it leaves
  scene.laps->UnRegisterIdle(stopping);
  scene.laps->UnRegisterIdle(stopping);
  scene.laps->RegisterIdle(leaving, 1.0f);  // joins afresh, after a new delay of at most a second
  scene.Play(2.05f);
  EXPECT_EQ(leaving.laps, 2);
}

}  // namespace
