// Big amounts are added, subtracted, scaled, compared and written every frame: earnings per lap, the HUD
// balance, the can-afford tests of the shop buttons, the floating damage and coin texts.
//
// The BigValue* benchmarks do what the big-number library's benchmark next to them does (tools/bench-bigvalue
// runs both and prints the ratios): the same operations on the same operands, 1.23456789e20 and 9.87654e14
// added to it again and again, so that the two figures compare like with like.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "foundation/amount_text.h"
#include "foundation/big_value_math.h"
#include "foundation/time_text.h"
#include "foundation/unit.h"
#include "foundation/value_with_unit.h"

namespace {

const Unit& Suffixes() {
  static const Unit units = Unit::FromJsonText(
      R"({"UnitProperties": [{"Id": 1, "Extension": "K"}, {"Id": 2, "Extension": "M"}, {"Id": 3, "Extension": "B"},
                             {"Id": 4, "Extension": "T"}, {"Id": 5, "Extension": "aa"}, {"Id": 6, "Extension": "ab"},
                             {"Id": 7, "Extension": "ac"}, {"Id": 8, "Extension": "ad"}]})",
      "bench units");
  return units;
}

// Every loop passes its operands through here, so that the compiler can neither fold the operations on
// known constants nor hoist an operation on unchanged operands out of the loop. Not DoNotOptimize: the
// "memory or register" operand it gives GCC 12 makes GCC lose a value that lives in memory (an amount
// written back through references) and copy in a stack slot the value was never stored to. A register
// operand has no such choice.
void Opaque(ValueWithUnit& amount) { asm volatile("" : "+r"(amount.value), "+r"(amount.unit)); }

// Keeps what a loop computed, so that the loop is not dropped. As in the library's benchmark, a result
// that feeds the next step is kept once at the end: each step waits for the last one anyway.
void Keep(ValueWithUnit amount) { asm volatile("" : : "r"(amount.value), "r"(amount.unit)); }
void Keep(std::size_t count) { asm volatile("" : : "r"(count)); }

// 1.23456789e20 and 9.87654e14 in normal form.
constexpr ValueWithUnit Big{123456.789, 5};
constexpr ValueWithUnit Increment{987654.0, 3};

void BigValueAdd(benchmark::State& state) {
  ValueWithUnit sum = Big;
  ValueWithUnit add = Increment;
  for (auto _ : state) {
    Opaque(add);
    Helper::AddValue(sum.value, sum.unit, add.value, add.unit);
  }
  Keep(sum);
}
BENCHMARK(BigValueAdd);

void BigValueSub(benchmark::State& state) {
  ValueWithUnit rest{Big.value, Big.unit + 3};  // the big operand × 1e9, so the loop never empties it
  ValueWithUnit minus = Increment;
  for (auto _ : state) {
    Opaque(minus);
    Helper::MinusValue(rest.value, rest.unit, minus.value, minus.unit, rest.value, rest.unit);
  }
  Keep(rest);
}
BENCHMARK(BigValueSub);

void BigValueMul(benchmark::State& state) {
  ValueWithUnit product = Big;
  for (auto _ : state) {
    Helper::GetCashWithTime(product.value, product.unit, product.value, product.unit, 1.0000001);
  }
  Keep(product);
}
BENCHMARK(BigValueMul);

void BigValueCompare(benchmark::State& state) {
  ValueWithUnit big = Big;
  ValueWithUnit small = Increment;
  std::size_t affordable = 0;
  for (auto _ : state) {
    Opaque(big);
    Opaque(small);
    affordable += Helper::IsEqualOrSmaller(big.value, big.unit, small.value, small.unit) ? 1 : 0;
  }
  Keep(affordable);
}
BENCHMARK(BigValueCompare);

// Two decimals and the suffix, as item, equipment and earning-per-second texts show them; then the sum
// grows, so every text is new.
void BigValueText2(benchmark::State& state) {
  AmountText text(Suffixes());
  ValueWithUnit amount = Big;
  ValueWithUnit add = Increment;
  std::size_t length = 0;
  for (auto _ : state) {
    Opaque(add);
    length += text.AppendFromUnit(amount.value, amount.unit, 2).size();
    Helper::AddValue(amount.value, amount.unit, add.value, add.unit);
  }
  Keep(length);
}
BENCHMARK(BigValueText2);

// Damage texts of every width, from one digit to a full mantissa.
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

}  // namespace
