#pragma once

#include <ostream>

struct SimulationDef;
struct SimulationResult;

// The short text summary of a run: the strategy, how fast the run went, the times to the first merge,
// to plane levels 5, 10, 20 and 30 and to player levels 10 and 25, the longest stretch with nothing
// new, the waves lost and why, the pace goals (for the player who plays all the time) and the
// strategy's actions the game cannot take yet.
void WriteSummary(std::ostream& out, const SimulationDef& def, const SimulationResult& result);
