/*
 * Fills both boost tables from their files, the time jumps first.
 */
#include "boosts/boost_tables.h"

#include "foundation/load_table.h"

BoostTables BoostTables::Load(const engine::DataFiles& files) {
  return {.Boosts = LoadTable<BoostData>(files, BoostsFile), .Bonus = LoadTable<BonusData>(files, BonusFile)};
}
