#pragma once

#include <cmath>

// Nearest integer, exact halves to the even neighbour (2.5 gives 2, 5.5 gives 6), as texts show numbers.
// std::rint rounds in the floating-point unit's own mode, which is nearest with ties to even unless it
// is changed, and the game never changes it. Number texts are made every frame: compilers make rint an
// instruction or two, where std::round and std::trunc are library calls on many processors.
inline double RoundHalfToEven(double x) { return std::rint(x); }
