// A die rolled from the C library's unseeded source, which no replay can repeat.
#include <cstdlib>

int RollDie() { return std::rand() % 6 + 1; }
