#include <benchmark/benchmark.h>

#include "ui/sound_clips.h"

namespace {

// Start-up pays this once: every effect and both music loops.
void BM_MakeSoundClips(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeSoundClips());
}
BENCHMARK(BM_MakeSoundClips)->Unit(benchmark::kMillisecond);

void BM_MakeMusicItems(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeMusicItems());
}
BENCHMARK(BM_MakeMusicItems)->Unit(benchmark::kMillisecond);

}  // namespace
