#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/engine_calls.h"
#include "support/allocation_counter.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/tween_builder.h"
#include "engine/tweens.h"

namespace {

// Moves its object a little every frame, like a plane drifting on its lap.
struct Drifter : engine::Component {
  float phase = 0.0f;
  void Update() override {
    phase += engine::TimeOf(engine()).deltaTime;
    transform().SetLocalPosition({phase, -phase});
  }
};

engine::Routine Ticker(int& ticks) {
  for (;;) {
    ++ticks;
    co_await engine::WaitSeconds{0.05f};
  }
}

// One engine frame with 1,000 active objects, 200 running tweens and 100 running routines;
// reports heap allocations per steady-state frame, which should be zero.
void BM_EngineFrame(benchmark::State& state) {
  engine::Engine engine;
  int ticks = 0;
  for (int i = 0; i < 1000; ++i) {
    auto& drifter = engine::CreateObject(engine, "object").AddComponent<Drifter>();
    if (i < 100) drifter.StartRoutine(Ticker(ticks));
    if (i >= 800) {
      engine::TweensOf(engine).Scale(drifter.gameObject(), 1.5f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
  for (int i = 0; i < 120; ++i) engine::Step(engine, 1.0f / 60.0f);  // warm up: every Start has run

  const engine::test_support::AllocationCounter allocations;
  long long frames = 0;
  for (auto _ : state) {
    engine::Step(engine, 1.0f / 60.0f);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_EngineFrame);

}  // namespace

