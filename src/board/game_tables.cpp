/*
 * Fills the whole set of tables in a local value and returns it only when each one has loaded, so
 * an exception from a LoadTable call leaves the caller without a half-filled set.
 */
#include "board/game_tables.h"

#include "foundation/load_table.h"

GameTables GameTables::Load(const engine::DataFiles& files) {
  GameTables tables;
  tables.ItemNodes = LoadTable<ItemNodeGroupData>(files, ItemNodesFile);
  tables.Levels = LoadTable<LevelData>(files, LevelsFile);
  // Both odds tables have the same type, so only the file name tells them apart.
  tables.RewardBoxOdds = LoadTable<RandomReward>(files, RewardBoxOddsFile);
  tables.TouchBoxOdds = LoadTable<RandomReward>(files, TouchBoxOddsFile);
  tables.UnlockRewards = LoadTable<ShareData>(files, UnlockRewardsFile);
  tables.ItemImages = LoadTable<ItemNodeImage>(files, ItemImagesFile);
  tables.NumberIcons = LoadTable<NumberIcon>(files, NumberIconsFile);
  tables.BoxImages = LoadTable<BoxData>(files, BoxImagesFile);
  tables.RewardIcons = LoadTable<RewardIcon>(files, RewardIconsFile);
  tables.CurrencyImages = LoadTable<CurrencyImage>(files, CurrencyImagesFile);
  return tables;
}
