#pragma once

#include <cmath>

// One of the game's amounts (value × 1000^unit) as a plain number, to compare and to write out.
inline double AsNumber(double value, int unit) { return value * std::pow(1000.0, unit); }
