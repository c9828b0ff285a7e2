#include <gtest/gtest.h>

#include <vector>

#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween_builder.h"
#include "engine/tweens.h"

#include "support/allocation_counter.h"

namespace engine {
namespace {

// Keeps a busy board's worth of tweens going: each lands, and its completion starts the next.
struct Bouncer {
  Engine* engine;
  GameObject* object;
  void Launch() {
    Bouncer* self = this;  // a capture this small lives inside the callback, not on the heap
    engine->tweens().LocalMoveY(*object, object->transform().localPosition().y > 0.5f ? 0.0f : 1.0f, 0.1f)
        .SetEase(Ease::OutBack)
        .OnComplete([self] { self->Launch(); });
  }
};

TEST(TweenAllocation, SteadyPlayAllocatesNothing) {
  Engine engine;
  std::vector<Bouncer> bouncers;
  bouncers.reserve(200);
  for (int i = 0; i < 200; ++i) {
    GameObject& object = engine.CreateObject("bouncer");
    bouncers.push_back({&engine, &object});
    if (i % 2 == 0) {
      bouncers.back().Launch();
    } else {
      engine.tweens().PunchScale(object, {0.1f, 0.1f}, 0.2f).SetLoops(-1);
      engine.tweens().ShakeScale(object, 0.3f, 0.2f).SetLoops(-1, LoopType::Yoyo);
    }
  }
  for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);  // warm-up: storage reaches its size
  const test_support::AllocationCounter allocations;
  for (int i = 0; i < 600; ++i) engine.Step(1.0f / 60.0f);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(engine.tweens().activeCount(), 300);
}

}  // namespace
}  // namespace engine
