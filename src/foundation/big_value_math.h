#pragma once

// Arithmetic and comparison on big amounts (value × 1000^unit, see value_with_unit.h).
// Amounts are passed as (value, unit) pairs; reference arguments are read and written in place,
// "Out" arguments are only written.
//
// Normal forms: upward (FixUnit) keeps the mantissa at most 1000000, downward (FixNumber) keeps a
// mantissa at a unit other than 0 at least 1000. Sums and products end in the upward form,
// differences and ratios in the downward one.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Helper {

inline constexpr double UnitStep = 1000.0;        // one unit is exactly this many of the unit below
inline constexpr double MaxMantissa = 1000000.0;  // the upward normal form divides above this

// Upward normal form: while value > 1000000, divides by 1000 and raises the unit. Returns the unit.
inline int FixUnit(double& value, int& unit);
// Downward normal form: while value < 1000 and unit != 0, multiplies by 1000 and lowers the unit.
// A zero amount ends as 0 at unit 0. Returns the mantissa.
double FixNumber(double& value, int& unit);
// The same in single precision, for callers that keep float mantissas.
float FixNumber(float& value, int& unit);

// Adds valueAdd × 1000^unitAdd, then applies the upward normal form. Inline, like the products and the
// comparisons: earnings, kills and taps add to balances all the time (definitions at the end of this file).
inline void AddValue(double& value, int& unit, double valueAdd, int unitAdd);
// Adds valueAdd × times × 1000^unitAdd, then applies the upward normal form.
inline void AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times);
// Adds value × percents / 100 of the current mantissa, taken as an amount at percent_unit.
void AddPercents(double& value, int& unit, double percents, int percent_unit);

// Saturating difference: never below 0 (at unit 0); a subtrahend six or more units below the
// minuend is negligible and leaves it unchanged. The result is in the downward normal form.
void MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut, int& unitOut);

// Product of two amounts: coins = exchange × CoinExchange_ at the sum of the units, upward normal form.
inline void GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange, double CoinExchange_,
                                 int coinExchangeUnit);
// A rate per second over a time: coins = coins_earn × time (seconds) at unit_earn, upward normal form.
inline void GetCashWithTime(double& coins, int& unit, double coins_earn, int unit_earn, double time);
// Ratio coins / valueIn in the downward normal form; the unit may end below 0 so that small ratios stay
// exact (5 / 10 at unit 1 gives 500000 at unit -3). A zero divisor gives 0 at unit 0.
void GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut, int& unitOut);

// True when (value, unit) is in both normal forms, as the amounts compared in play almost always are:
// neither FixUnit nor FixNumber would change it. It says false for a NaN or +infinity mantissa as well,
// leaving those to the full forms.
constexpr bool IsInNormalForm(double value, int unit) {
  // Positive doubles order as their bit patterns do, and negative ones and NaNs lie outside the range of
  // 1000 to 1000000 as patterns too: one unsigned comparison tests the mantissa range of every unit.
  constexpr std::uint64_t lowest = std::bit_cast<std::uint64_t>(UnitStep);
  constexpr std::uint64_t highest = std::bit_cast<std::uint64_t>(MaxMantissa);
  return std::bit_cast<std::uint64_t>(value) - lowest <= highest - lowest || (unit == 0 && value <= MaxMantissa);
}

// True when the first amount is below the second. Shop buttons ask this of every price every frame.
inline bool IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);
// True when the second amount is at most the first: the can-afford test IsEqualOrSmaller(balance, price).
// Always the negation of IsSmaller with the same arguments.
inline bool IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);

// ---- Inline definitions of the operations called all the time ----

namespace big_value_detail {

inline constexpr std::size_t TabledSteps = 108;  // from 108 steps on the factor is below every double: 0
// 0.001^steps for each step below TabledSteps, each the very double std::pow(0.001, steps) gives (a test
// holds every entry against the call). A constant, so no start-up order can meet it unfilled.
extern const std::array<double, TabledSteps> PowersOfOneThousandth;

// Multiplier that lines an amount up with one `steps` units above it (steps >= 0): 0.001^steps, looked
// up, because std::pow costs more than the rest of a sum together.
inline double LineUpFactor(int steps) {
  const auto index = static_cast<unsigned>(steps);
  return index < TabledSteps ? PowersOfOneThousandth[index] : std::pow(0.001, steps);
}

// IsSmaller for operands of which at least one is out of normal form: both are brought into it first.
bool IsSmallerOutOfForm(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);

}  // namespace big_value_detail

inline int FixUnit(double& value, int& unit) {
  // An infinite mantissa stays infinite however often it is divided.
  while (value > MaxMantissa && std::isfinite(value)) {
    value /= UnitStep;
    unit += 1;
  }
  return unit;
}

inline void AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times) {
  if (unit > unitAdd) {
    value = value + big_value_detail::LineUpFactor(unit - unitAdd) * valueAdd * times;
  } else {
    value = valueAdd * times + value * big_value_detail::LineUpFactor(unitAdd - unit);
    unit = unitAdd;
  }
  FixUnit(value, unit);
}

inline void AddValue(double& value, int& unit, double valueAdd, int unitAdd) {
  AddValue(value, unit, valueAdd, unitAdd, 1.0);
}

inline void GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange, double CoinExchange_,
                                 int coinExchangeUnit) {
  coins = exchange * CoinExchange_;
  unit = unitExchange + coinExchangeUnit;
  FixUnit(coins, unit);
}

inline void GetCashWithTime(double& coins, int& unit, double coins_earn, int unit_earn, double time) {
  coins = coins_earn * time;
  unit = unit_earn;
  FixUnit(coins, unit);
}

// Amounts in normal form are compared here, and only the others take the call.
inline bool IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
  if (IsInNormalForm(valueBigger, unitBigger) && IsInNormalForm(valueSmaller, unitSmaller)) [[likely]] {
    return unitBigger != unitSmaller ? unitBigger < unitSmaller : valueBigger < valueSmaller;
  }
  return big_value_detail::IsSmallerOutOfForm(valueBigger, unitBigger, valueSmaller, unitSmaller);
}

inline bool IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
  return !IsSmaller(valueBigger, unitBigger, valueSmaller, unitSmaller);
}

}  // namespace Helper
