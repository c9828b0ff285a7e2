#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/engine.h"

// Counting allocations needs the address sanitizer's allocation hooks; GCC ships no header for
// them, so the one hook used is declared here.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
bool counting = false;
long allocations = 0;

void CountAllocation(const volatile void*, std::size_t) {
  if (counting) ++allocations;
}

void IgnoreFree(const volatile void*) {}

// Allocations made while running the steps.
template <class Steps>
long AllocationsDuring(Steps steps) {
  static const int installed = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree);
  (void)installed;
  allocations = 0;
  counting = true;
  steps();
  counting = false;
  return allocations;
}
#endif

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
#if defined(__SANITIZE_ADDRESS__)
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
  const long made = AllocationsDuring([&] {
    for (int i = 0; i < 600; ++i) engine.Step(1.0f / 60.0f);
  });
  EXPECT_EQ(made, 0);
  EXPECT_EQ(engine.tweens().activeCount(), 300);
#else
  GTEST_SKIP() << "allocations are counted in sanitizer builds only";
#endif
}

}  // namespace
}  // namespace engine
