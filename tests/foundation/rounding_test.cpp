#include "foundation/rounding.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "foundation/random_amounts.h"

namespace {

// The plain formula: halves found by their fraction and sent to the even neighbour, the rest rounded.
double PlainRoundHalfToEven(double x) {
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
  return std::round(x);
}

TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value;
    double rounded;
  } cases[] = {{2.5, 2.0}, {3.5, 4.0}, {5.5, 6.0}, {1234.5, 1234.0}, {999999.6, 1000000.0},
               {-2.5, -2.0}, {-3.5, -4.0}, {0.4, 0.0}, {4503599627370495.5, 4503599627370496.0}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
}

TEST(RoundHalfToEven, SeededValuesRoundAsThePlainFormula) {
  RandomAmounts random(7);
  for (int draw = 0; draw < 200000; ++draw) {
    // Scaled as the number texts scale mantissas, so that the halves of every decimal place come up.
    const double value = random.Mantissa() * (random.OneIn(2) ? 1.0 : 100.0);
    const double rounded = RoundHalfToEven(value);
    const double plain = PlainRoundHalfToEven(value);
    if (std::bit_cast<std::uint64_t>(rounded) != std::bit_cast<std::uint64_t>(plain)) {
      ADD_FAILURE() << value << " rounds to " << rounded << ", the plain formula gives " << plain;
      break;
    }
  }
}

}  // namespace
