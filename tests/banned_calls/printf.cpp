// A message that bypasses the log, so no test can capture it and no level can silence it.
#include <cstdio>

void ReportCoins(long coins) { printf("coins: %ld\n", coins); }
