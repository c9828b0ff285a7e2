#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>

// Seeded operands for the tests that hold the fast paths of amounts and number texts against the plain
// formulas: mantissas of every magnitude from 1e-9 to 1e21 and of either sign, exact halves at the
// decimal places texts round at, and the edges of the normal forms and of the number texts.
class RandomAmounts {
 public:
  explicit RandomAmounts(std::uint64_t seed) : bits_(seed) {}

  double Mantissa() {
    const std::uint64_t draw = bits_();
    const std::uint64_t rest = draw >> 3;
    switch (draw % 8) {
      case 0:
        return Edges[rest % std::size(Edges)];
      case 1:
      case 2: {
        // A whole number and sixteenths: ties when scaled by 1, 10, 100 or 1000 (0.5, 0.25, 0.125).
        const double whole = static_cast<double>(rest % 100000000);
        return whole + std::ldexp(static_cast<double>((rest >> 27) % 16), -4);
      }
      default: {
        const double share = std::ldexp(static_cast<double>(rest >> 8), -53);  // 0 to 1
        const double magnitude = std::pow(10.0, -9.0 + 30.0 * share);
        return (rest & 1) != 0 ? -magnitude : magnitude;
      }
    }
  }

  // A unit from low to high.
  int Unit(int low, int high) {
    return low + static_cast<int>(bits_() % static_cast<std::uint64_t>(high - low + 1));
  }

  bool OneIn(int n) { return bits_() % static_cast<std::uint64_t>(n) == 0; }

 private:
  static constexpr double Edges[] = {
      0.0, -0.0, 0.001, 0.005, 0.05, 0.5, 1.0, 2.5, 12.5, -2.5, 999.0, 999.5, 999.999, 999.9999999999999,
      1000.0, 1000.5, 99999.95, 100000.0, 999999.4, 999999.5, 999999.6, -999999.5, 1000000.0, 1000000.5,
      1e7, 4503599627370495.5, 4503599627370496.0, 9007199254740992.0, 9e18, 9.5e18, 1e20,
      std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
  };
  std::mt19937_64 bits_;
};
