// Number texts are made every frame for the HUD and for the floating damage and coin texts.
#include <benchmark/benchmark.h>

#include "foundation/amount_text.h"
#include "foundation/big_value_math.h"
#include "foundation/time_text.h"
#include "foundation/unit.h"

namespace {

const Unit& Suffixes() {
  static const Unit units = Unit::FromJsonText(
      R"({"UnitProperties": [{"Id": 1, "Extension": "K"}, {"Id": 2, "Extension": "M"}, {"Id": 3, "Extension": "B"}]})",
      "bench units");
  return units;
}

void DamageText(benchmark::State& state) {
  AmountText text(Suffixes());
  double damage = 1.0;
  for (auto _ : state) {
    damage = damage * 1.37 + 0.5;
    if (damage > 1000000.0) damage = 1.0;
    benchmark::DoNotOptimize(text.AppendFromUnit(damage, 2, 2).data());
  }
}
BENCHMARK(DamageText);

// A balance whose integer part is unchanged costs only the cache test.
void UnchangedCoinText(benchmark::State& state) {
  AmountText text(Suffixes());
  double coins = 123456.0;
  for (auto _ : state) {
    coins += 1e-6;
    benchmark::DoNotOptimize(text.GetPlayerCoinsText(coins, 1).data());
  }
}
BENCHMARK(UnchangedCoinText);

void CountdownText(benchmark::State& state) {
  double seconds = 0.0;
  for (auto _ : state) {
    seconds += 1.0;
    benchmark::DoNotOptimize(Helper::ConvertToTime(seconds).data());
  }
}
BENCHMARK(CountdownText);

void EarningSum(benchmark::State& state) {
  double coins = 0.0;
  int unit = 0;
  for (auto _ : state) {
    Helper::AddValue(coins, unit, 1500.0, 1);
    benchmark::DoNotOptimize(coins);
  }
}
BENCHMARK(EarningSum);

}  // namespace

