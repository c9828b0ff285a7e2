/*
 * Checks how PoolComponent returns its object to the pool, after a set duration or at once through
 * ReturnPools. Each test takes the single object of a one-object pool, steps the engine and reads
 * the idle count to tell whether the object is home. The wait belongs to one activation:
 * deactivating drops it and activating starts a full new one.
 */
#include "combat/pool_component.h"

#include <gtest/gtest.h>

#include "combat/pool_extension.h"
#include "combat/pool_scene.h"

namespace {

using PoolId = PoolEnums::PoolId;

class PoolComponentTest : public testing::Test, public PoolScene {
 protected:
  // Takes an active copy of a one-object pool whose objects return after `duration` seconds.
  engine::GameObject& TakeReturning(float duration) {
    AddRegister("filler", {{PoolId::FxVirusExplode, Template("boom", [duration](engine::GameObject& made) {
                              made.AddComponent<PoolComponent>(PoolId::FxVirusExplode, duration);
                            }),
                            1, false}});
    return *PoolExtension::GetPool(PoolId::FxVirusExplode, true);
  }

  void Play(float seconds) {
    // The margin keeps rounding in the running sum from adding a step: 0.4 s is exactly 8 steps.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) engine::Step(engine, 0.05f);
  }

  bool Idle() const { return manager.IdleCount(PoolId::FxVirusExplode) == 1; }
};

TEST_F(PoolComponentTest, ReturnsAfterItsDurationOnlyWhenItHasOne) {
  struct Case {
    float duration;
    bool returned;
  };
  for (const Case c : {Case{0.5f, true}, Case{0.0f, false}, Case{0.009f, false}}) {
    engine::GameObject& boom = TakeReturning(c.duration);
    Play(0.4f);
    EXPECT_FALSE(Idle()) << c.duration;
    Play(5.0f);
    EXPECT_EQ(Idle(), c.returned) << c.duration;
    EXPECT_EQ(boom.activeSelf(), !c.returned) << c.duration;
    PoolExtension::RemovePoolKeyExtension(PoolId::FxVirusExplode, true);
  }
}

TEST_F(PoolComponentTest, DeactivatingCancelsThePendingReturnAndReactivatingRestartsIt) {
  engine::GameObject& boom = TakeReturning(0.5f);
  Play(0.3f);
  boom.SetActive(false);
  Play(1.0f);
  EXPECT_FALSE(Idle()) << "an object put away by other code is not returned behind its back";

  boom.SetActive(true);
  // 0.3 s before and 0.4 s now would pass 0.5 if the old wait had gone on.
  Play(0.4f);
  EXPECT_FALSE(Idle()) << "the wait starts again from the activation";
  Play(0.2f);
  EXPECT_TRUE(Idle());
}

TEST_F(PoolComponentTest, ReturnPoolsSendsItBackAtOnceAndCancelsTheWait) {
  engine::GameObject& boom = TakeReturning(0.5f);
  boom.GetComponent<PoolComponent>()->ReturnPools();
  EXPECT_TRUE(Idle());
  // With one object and no expansion the pool can only give the same one back; this activation
  // starts a new 0.5 s wait.
  EXPECT_EQ(PoolExtension::GetPool(PoolId::FxVirusExplode, true), &boom);
  Play(0.3f);
  EXPECT_FALSE(Idle()) << "the return of the earlier activation was cancelled";
  Play(0.3f);
  EXPECT_TRUE(Idle());
}

}  // namespace
