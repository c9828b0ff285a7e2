#pragma once

#include <cmath>

// Nearest integer, exact halves to the even neighbour (2.5 gives 2, 5.5 gives 6), as texts show numbers.
inline double RoundHalfToEven(double x) {
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
  return std::round(x);
}
