#include "foundation/big_value_math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <span>

#include <gtest/gtest.h>

#include "foundation/random_amounts.h"

namespace {

struct Amount {
  double value;
  int unit;
};

std::ostream& operator<<(std::ostream& out, Amount amount) { return out << amount.value << " at unit " << amount.unit; }

void ExpectAmount(Amount expected, double value, int unit) {
  EXPECT_EQ(unit, expected.unit) << "value " << value;
  EXPECT_DOUBLE_EQ(value, expected.value) << "unit " << unit;
}

struct FormCase {
  Amount in;
  Amount out;
};

TEST(HelperFixUnit, DividesOnlyStrictlyAboveOneMillion) {
  const FormCase cases[] = {
      {{1000000.0, 0}, {1000000.0, 0}},
      {{1000000.5, 0}, {1000.0005, 1}},
      {{2.5e9, 0}, {2500.0, 2}},
      {{999.0, 4}, {999.0, 4}},
  };
  for (const FormCase& c : cases) {
    double value = c.in.value;
    int unit = c.in.unit;
    EXPECT_EQ(Helper::FixUnit(value, unit), c.out.unit) << c.in;
    ExpectAmount(c.out, value, unit);
  }
}

TEST(HelperFixUnit, LeavesAnInfiniteMantissaInsteadOfLoopingForEver) {
  double value = std::numeric_limits<double>::infinity();
  int unit = 2;
  Helper::FixUnit(value, unit);
  EXPECT_EQ(unit, 2);
}

TEST(HelperFixNumber, LowersSmallMantissasTowardUnitZero) {
  const FormCase cases[] = {
      {{2.0, 1}, {2000.0, 0}},
      {{0.5, 2}, {500000.0, 0}},
      {{1500.0, 1}, {1500.0, 1}},
      {{999.0, 0}, {999.0, 0}},
      {{0.0, 3}, {0.0, 0}},
      // Below unit 0 the mantissa climbs until it reaches 1000, so the amount stays exact.
      {{0.5, -1}, {500000.0, -3}},
      // Zero never reaches 1000: it is written as 0 at unit 0 instead of looping for ever.
      {{0.0, -2}, {0.0, 0}},
  };
  for (const FormCase& c : cases) {
    double value = c.in.value;
    int unit = c.in.unit;
    EXPECT_DOUBLE_EQ(Helper::FixNumber(value, unit), c.out.value) << c.in;
    ExpectAmount(c.out, value, unit);
  }
}

TEST(HelperFixNumber, StopsForANegativeMantissaBelowUnitZero) {
  double value = -5.0;
  int unit = -1;
  Helper::FixNumber(value, unit);
  EXPECT_EQ(unit, -1);
}

TEST(HelperFixNumber, SinglePrecisionMatchesDouble) {
  float value = 0.5f;
  int unit = 2;
  EXPECT_EQ(Helper::FixNumber(value, unit), 500000.0f);
  EXPECT_EQ(unit, 0);
}

struct SumCase {
  Amount start;
  Amount add;
  double times;
  Amount sum;
};

TEST(HelperAddValue, LinesUpUnitsAndNormalisesUpward) {
  const SumCase cases[] = {
      {{500.0, 0}, {2.0, 1}, 1.0, {2.5, 1}},
      {{999000.0, 1}, {5000.0, 1}, 1.0, {1004.0, 2}},
      // A small mantissa at a high unit is a legal sum: additions do not lower it.
      {{2.0, 3}, {700.0, 1}, 1.0, {2.0007, 3}},
      {{0.0, 0}, {3.0, 4}, 1.0, {3.0, 4}},
      {{10.0, 0}, {3.0, 0}, 4.0, {22.0, 0}},
      {{1.0, 2}, {500.0, 0}, 2.0, {1.001, 2}},
      {{600000.0, 0}, {200000.0, 0}, 3.0, {1200.0, 1}},
  };
  for (const SumCase& c : cases) {
    double value = c.start.value;
    int unit = c.start.unit;
    if (c.times == 1.0) {
      Helper::AddValue(value, unit, c.add.value, c.add.unit);
    } else {
      Helper::AddValue(value, unit, c.add.value, c.add.unit, c.times);
    }
    ExpectAmount(c.sum, value, unit);
  }
}

TEST(HelperAddPercents, TakesThePercentOfTheMantissaAtTheGivenUnit) {
  double value = 200.0;
  int unit = 0;
  Helper::AddPercents(value, unit, 10.0, 0);
  ExpectAmount({220.0, 0}, value, unit);

  // The increment is the mantissa's percent read as an amount at percent_unit: 100 at unit 0 here.
  value = 200.0;
  unit = 1;
  Helper::AddPercents(value, unit, 50.0, 0);
  ExpectAmount({200.1, 1}, value, unit);
}

// For the two operations that write their result into "out" arguments.
struct DifferenceCase {
  Amount minuend;
  Amount subtrahend;
  Amount difference;
};

using OutOperation = void (*)(double, int, double, int, double&, int&);

void ExpectResults(OutOperation operation, const char* verb, std::span<const DifferenceCase> cases) {
  for (const DifferenceCase& c : cases) {
    double value = -1.0;
    int unit = -1;
    operation(c.minuend.value, c.minuend.unit, c.subtrahend.value, c.subtrahend.unit, value, unit);
    SCOPED_TRACE(testing::Message() << c.minuend << verb << c.subtrahend);
    ExpectAmount(c.difference, value, unit);
  }
}

TEST(HelperMinusValue, SubtractsSaturatesAndIgnoresNegligibleAmounts) {
  const DifferenceCase cases[] = {
      {{2.0, 1}, {1500.0, 0}, {500.0, 0}},
      {{5.0, 0}, {6.0, 0}, {0.0, 0}},
      {{1.5, 3}, {1.0, 2}, {1499.0, 2}},
      {{1234.0, 2}, {1234.0, 2}, {0.0, 0}},
      // A subtrahend one unit above a normal minuend is larger: the amount empties.
      {{5000.0, 1}, {1000.0, 2}, {0.0, 0}},
      // Five units apart still counts ...
      {{1000.0, 5}, {1000000.0, 0}, {999999.999999, 4}},
      // ... six or more are negligible.
      {{1000.0, 6}, {1000000.0, 0}, {1000.0, 6}},
      {{1500.0, 9}, {999999.0, 1}, {1500.0, 9}},
      // Operands are lined up in normal form first: 1 at unit 1 is 1000, not "a larger unit".
      {{1500.0, 0}, {1.0, 1}, {500.0, 0}},
      {{2000000.0, 0}, {1500.0, 1}, {500000.0, 0}},
  };
  ExpectResults(Helper::MinusValue, " minus ", cases);
}

TEST(HelperMinusValue, MayWriteIntoItsOwnOperands) {
  double coins = 2.0;
  int unit = 1;
  Helper::MinusValue(coins, unit, 0.02 * coins, unit, coins, unit);
  ExpectAmount({1960.0, 0}, coins, unit);
}

TEST(HelperProducts, MultiplyAndNormaliseUpward) {
  double coins = 0.0;
  int unit = 0;
  Helper::GetRealExchangeCoins(coins, unit, 500.0, 0, 10000.0, 0);
  ExpectAmount({5000.0, 1}, coins, unit);
  Helper::GetRealExchangeCoins(coins, unit, 2.0, 1, 3.0, 2);
  ExpectAmount({6.0, 3}, coins, unit);

  Helper::GetCashWithTime(coins, unit, 2.5, 1, 86400.0);
  ExpectAmount({216000.0, 1}, coins, unit);
  Helper::GetCashWithTime(coins, unit, 20.0, 1, 86400.0);
  ExpectAmount({1728.0, 2}, coins, unit);
}

TEST(HelperGetTimesValue, KeepsSmallRatiosExactWithNegativeUnits) {
  const DifferenceCase cases[] = {
      {{5.0, 0}, {10.0, 1}, {500000.0, -3}},
      {{6.0, 2}, {3.0, 0}, {2000.0, 1}},
      {{5.0, 2}, {10000.0, 0}, {500.0, 0}},
      {{0.0, 0}, {5.0, 1}, {0.0, 0}},
      // A zero divisor has no ratio; an infinite one would flow on into balances.
      {{7.0, 1}, {0.0, 0}, {0.0, 0}},
  };
  ExpectResults(Helper::GetTimesValue, " divided by ", cases);
}

struct OrderCase {
  Amount first;
  Amount second;
  bool firstIsSmaller;
};

TEST(HelperComparison, UnitFirstThenMantissaAndTheTwoTestsAreOpposites) {
  const OrderCase cases[] = {
      {{1234.0, 2}, {1234.0, 2}, false},
      {{5.0, 0}, {6.0, 0}, true},
      {{999999.0, 1}, {1000.0, 2}, true},
      {{1500.0, 2}, {999999.0, 1}, false},
      {{0.0, 0}, {1.0, 0}, true},
      // Sums may leave a small mantissa at a high unit; 2 at unit 1 is 2000, below 2500.
      {{2.0, 1}, {2500.0, 0}, true},
      {{2.0007, 3}, {5000.0, 2}, true},
      {{0.0, 4}, {1.0, 0}, true},
      {{2000000.0, 0}, {1500.0, 1}, false},
      {{500000.0, -3}, {1.0, 0}, true},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " against " << c.second);
    EXPECT_EQ(Helper::IsSmaller(c.first.value, c.first.unit, c.second.value, c.second.unit), c.firstIsSmaller);
    EXPECT_EQ(Helper::IsEqualOrSmaller(c.first.value, c.first.unit, c.second.value, c.second.unit),
              !c.firstIsSmaller);
  }
}

// The plain formulas the inline and tabled paths replace: the factor from std::pow, both normal forms
// applied to every operand before a difference or a comparison.
Amount PlainLowered(double value, int unit) {
  while (value < 1000.0 && unit != 0 && (unit > 0 || value > 0.0)) {
    value *= 1000.0;
    unit -= 1;
  }
  if (value == 0.0) unit = 0;
  return {value, unit};
}

Amount PlainNormalised(double value, int unit) {
  while (value > 1000000.0 && std::isfinite(value)) {
    value /= 1000.0;
    unit += 1;
  }
  return PlainLowered(value, unit);
}

Amount PlainSum(Amount start, Amount add, double times) {
  if (start.unit > add.unit) {
    start.value = start.value + std::pow(0.001, start.unit - add.unit) * add.value * times;
  } else {
    start.value = add.value * times + start.value * std::pow(0.001, add.unit - start.unit);
    start.unit = add.unit;
  }
  while (start.value > 1000000.0 && std::isfinite(start.value)) {
    start.value /= 1000.0;
    start.unit += 1;
  }
  return start;
}

Amount PlainProduct(Amount first, Amount second) {
  Amount product{first.value * second.value, first.unit + second.unit};
  while (product.value > 1000000.0 && std::isfinite(product.value)) {
    product.value /= 1000.0;
    product.unit += 1;
  }
  return product;
}

Amount PlainDifference(Amount minuend, Amount subtrahend) {
  Amount result = PlainNormalised(minuend.value, minuend.unit);
  const Amount minus = PlainNormalised(subtrahend.value, subtrahend.unit);
  const int apart = result.unit - minus.unit;
  if (apart >= 0 && apart <= 5) result.value -= std::pow(0.001, apart) * minus.value;
  if (apart < 0 || result.value < 0.0) result = {0.0, 0};
  return PlainLowered(result.value, result.unit);
}

bool PlainIsSmaller(Amount first, Amount second) {
  first = PlainNormalised(first.value, first.unit);
  second = PlainNormalised(second.value, second.unit);
  if (first.unit != second.unit) return first.unit < second.unit;
  return first.value < second.value;
}

// Bit for bit, so that -0 and 0 are told apart too; any NaN is the same as any other (the sign of a
// NaN left by arithmetic follows the order the compiler picks for the operands).
bool SameAmount(Amount expected, double value, int unit) {
  const bool sameValue = std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(expected.value) ||
                         (std::isnan(value) && std::isnan(expected.value));
  return sameValue && unit == expected.unit;
}

TEST(HelperLineUp, EveryFactorIsTheOneStdPowGives) {
  for (int steps = 0; steps <= 400; ++steps) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Helper::big_value_detail::LineUpFactor(steps)),
              std::bit_cast<std::uint64_t>(std::pow(0.001, steps)))
        << steps << " steps";
  }
}

TEST(HelperAgainstPlainFormulas, SeededOperandsGiveTheSameResults) {
  RandomAmounts random(20240611);
  constexpr int draws = 100000;
  for (int draw = 0; draw < draws; ++draw) {
    // Units close together, so that both branches of a sum, every distance of a difference and equal
    // units in comparisons all come up often.
    const Amount first{random.Mantissa(), random.Unit(-3, 8)};
    const Amount second = random.OneIn(8) ? first : Amount{random.Mantissa(), random.Unit(-3, 8)};
    const double times = random.OneIn(2) ? 1.0 : random.Mantissa();

    double sum = first.value;
    int sumUnit = first.unit;
    Helper::AddValue(sum, sumUnit, second.value, second.unit, times);
    double difference = 0.0;
    int differenceUnit = 0;
    Helper::MinusValue(first.value, first.unit, second.value, second.unit, difference, differenceUnit);
    double product = 0.0;
    int productUnit = 0;
    Helper::GetRealExchangeCoins(product, productUnit, first.value, first.unit, second.value, second.unit);
    const bool smaller = Helper::IsSmaller(first.value, first.unit, second.value, second.unit);
    // The fast test may say no to an amount in normal form (an infinite one), never yes to one outside.
    const bool normal = Helper::IsInNormalForm(first.value, first.unit);

    const Amount plainSum = PlainSum(first, second, times);
    const Amount plainDifference = PlainDifference(first, second);
    const Amount plainProduct = PlainProduct(first, second);
    const Amount plainNormal = PlainNormalised(first.value, first.unit);
    if (!SameAmount(plainSum, sum, sumUnit) || !SameAmount(plainDifference, difference, differenceUnit) ||
        !SameAmount(plainProduct, product, productUnit) || smaller != PlainIsSmaller(first, second) ||
        (normal && !SameAmount(plainNormal, first.value, first.unit))) {
      ADD_FAILURE() << first << " and " << second << ", times " << times << ": sum " << Amount{sum, sumUnit}
                    << " (plain " << plainSum << "), difference " << Amount{difference, differenceUnit} << " (plain "
                    << plainDifference << "), product " << Amount{product, productUnit} << " (plain " << plainProduct
                    << "), smaller " << smaller << ", in normal form " << normal;
      break;  // one operand pair is enough to read
    }
  }
}

}  // namespace
