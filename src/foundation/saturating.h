#pragma once

#include <climits>

// Arithmetic on saved counters (experience, diamonds, waves, levels): a save may hold any int, so a
// sum stops at the int limits instead of overflowing.
inline int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
  return sum;
}
