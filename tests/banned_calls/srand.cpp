// Seeding the C library's source behind the run's back.
#include <cstdlib>

void SeedFromLevel(unsigned level) { ::srand(level); }
