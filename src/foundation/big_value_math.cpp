#include "foundation/big_value_math.h"

#include <cmath>

namespace {

// Multiplier that lines an amount up with one `steps` units above it.
double LineUpFactor(int steps) { return std::pow(0.001, steps); }

template <typename Real>
Real LowerToNormal(Real& value, int& unit) {
  constexpr Real step = static_cast<Real>(Helper::UnitStep);
  // Below unit 0 only a positive mantissa ever climbs back to 1000; zero or less would loop for ever.
  while (value < step && unit != 0 && (unit > 0 || value > Real{0})) {
    value *= step;
    unit -= 1;
  }
  if (value == Real{0}) unit = 0;
  return value;
}

struct Amount {
  double value;
  int unit;
};

// Both normal forms, so that "higher unit means larger amount" holds. Sums may leave a small mantissa at
// a high unit (2 at unit 1 is 2000) and ratios a large one at a low unit; comparing those by unit first
// would call 2000 larger than 2500 and let a player pay a price he cannot afford.
Amount Normalised(double value, int unit) {
  Helper::FixUnit(value, unit);
  Helper::FixNumber(value, unit);
  return {value, unit};
}

}  // namespace

namespace Helper {

int FixUnit(double& value, int& unit) {
  // An infinite mantissa stays infinite however often it is divided.
  while (value > MaxMantissa && std::isfinite(value)) {
    value /= UnitStep;
    unit += 1;
  }
  return unit;
}

double FixNumber(double& value, int& unit) { return LowerToNormal(value, unit); }

float FixNumber(float& value, int& unit) { return LowerToNormal(value, unit); }

void AddValue(double& value, int& unit, double valueAdd, int unitAdd) { AddValue(value, unit, valueAdd, unitAdd, 1.0); }

void AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times) {
  if (unit > unitAdd) {
    value = value + LineUpFactor(unit - unitAdd) * valueAdd * times;
  } else {
    value = valueAdd * times + value * LineUpFactor(unitAdd - unit);
    unit = unitAdd;
  }
  FixUnit(value, unit);
}

void AddPercents(double& value, int& unit, double percents, int percent_unit) {
  const double add = value * percents / 100.0;
  AddValue(value, unit, add, percent_unit);
}

void MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut, int& unitOut) {
  Amount result = Normalised(value, unit);
  const Amount minus = Normalised(valueMinus, unitMinus);
  const int unitsApart = result.unit - minus.unit;
  constexpr int negligibleBeyond = 5;
  if (unitsApart >= 0 && unitsApart <= negligibleBeyond) {
    result.value -= LineUpFactor(unitsApart) * minus.value;
  }
  if (unitsApart < 0 || result.value < 0.0) {
    result = {0.0, 0};
  }
  FixNumber(result.value, result.unit);
  valueOut = result.value;
  unitOut = result.unit;
}

void GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange, double CoinExchange_,
                          int coinExchangeUnit) {
  coins = exchange * CoinExchange_;
  unit = unitExchange + coinExchangeUnit;
  FixUnit(coins, unit);
}

void GetCashWithTime(double& coins, int& unit, double coins_earn, int unit_earn, double time) {
  coins = coins_earn * time;
  unit = unit_earn;
  FixUnit(coins, unit);
}

void GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut, int& unitOut) {
  if (valueIn == 0.0) {
    // A zero price has no ratio; an infinite one would flow on into balances.
    valueOut = 0.0;
    unitOut = 0;
    return;
  }
  valueOut = coins / valueIn;
  unitOut = unit - unitIn;
  FixNumber(valueOut, unitOut);
}

bool IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
  const Amount first = Normalised(valueBigger, unitBigger);
  const Amount second = Normalised(valueSmaller, unitSmaller);
  if (first.unit != second.unit) return first.unit < second.unit;
  return first.value < second.value;
}

bool IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
  return !IsSmaller(valueBigger, unitBigger, valueSmaller, unitSmaller);
}

}  // namespace Helper
