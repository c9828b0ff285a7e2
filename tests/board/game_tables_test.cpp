/*
 * Checks the data files shipped with the game: that images, odds and rewards cover the plane
 * levels and that prices and profits keep the balance the game needs. The tests of the shipped
 * tables share one set, loaded by the first test that asks for it and then left unchanged. The
 * test of bad files works on a copy of the folder, since it overwrites and removes files.
 */
#include "board/game_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/data_files.h"
#include "support/data_folder.h"
#include "support/test_folder.h"
#include "foundation/data_error.h"

namespace {

const GameTables& Shipped() {
  // Loaded on the first call and kept for the rest of the run. If loading throws, that call fails
  // and the next one tries again.
  static const GameTables tables = GameTables::Load(engine::DataFiles(engine::test_support::ShippedDataFolder()));
  return tables;
}

// A unit counts steps of a thousand, so 2.5 at unit 1 is 2500. Bringing both levels to unit 0 is
// what makes their ratios below meaningful when the units differ.
double Amount(double value, int unit) { return value * std::pow(1000.0, unit); }
double Profit(const ItemNodeData& data) { return Amount(data.ProfitPerSec, data.ProfitPerSecUnit); }
double Price(const ItemNodeData& data) { return Amount(data.Prices, data.PricesUnit); }
double UpgradePrice(const ItemNodeData& data) { return Amount(data.PricesUpgrade, data.PricesUnitUpgrade); }

TEST(ShippedTables, EveryPlaneLevelHasItsOwnPoolAndImages) {
  const GameTables& tables = Shipped();
  ASSERT_EQ(tables.ItemNodes.ItemNodeDatas().size(), 30u);
  for (int level = 1; level <= 30; ++level) {
    const ItemNodeData* data = tables.ItemNodes.GetDataItemWithLevel(level);
    ASSERT_NE(data, nullptr);
    // The lookup gives the first record for an unknown level, so a non-null result proves nothing
    // by itself; the level has to match too.
    EXPECT_EQ(data->Level, level);
    EXPECT_EQ(PoolEnums::GetName(data->ItemPoolId), "Item_" + std::to_string(level));
    EXPECT_NE(tables.ItemImages.GetIcon(level), "") << level;
    EXPECT_NE(tables.NumberIcons.GetIcon(level), "") << level;
  }
  for (const auto box : {BoxEnums::BoxId::RandomBox, BoxEnums::BoxId::RewardBox, BoxEnums::BoxId::ShopBox}) {
    EXPECT_NE(tables.BoxImages.GetIcon(box), "");
  }
  for (int id = 0; id <= static_cast<int>(RewardEnums::RewardId::Cash); ++id) {
    EXPECT_NE(tables.RewardIcons.GetIcon(static_cast<RewardEnums::RewardId>(id)), "") << id;
  }
  for (int id = 0; id <= static_cast<int>(CurrencyEnums::CurrencyId::Lock); ++id) {
    EXPECT_NE(tables.CurrencyImages.GetIconCurrency(static_cast<CurrencyEnums::CurrencyId>(id)), "") << id;
  }
}

// Merging must pay (one plane of the next level earns more than the two it replaces), and costs must
// outgrow earnings so that the long game stays open.
TEST(ShippedTables, MergesPayAndCostsOutgrowEarnings) {
  const auto& planes = Shipped().ItemNodes.ItemNodeDatas();
  // Written as index + 1 because size() - 1 would wrap around on an empty table.
  for (std::size_t index = 0; index + 1 < planes.size(); ++index) {
    const ItemNodeData& lower = planes[index];
    const ItemNodeData& higher = planes[index + 1];
    const double profitGrowth = Profit(higher) / Profit(lower);
    EXPECT_GT(profitGrowth, 2.0) << "level " << higher.Level;
    EXPECT_GT(Price(higher) / Price(lower), profitGrowth) << "level " << higher.Level;
    EXPECT_GT(UpgradePrice(higher) / UpgradePrice(lower), profitGrowth) << "level " << higher.Level;
    EXPECT_GT(lower.Exp, 0) << "level " << lower.Level;
  }
  for (const ItemNodeData& plane : planes) {
    EXPECT_GE(plane.PricesCoefficient, 1.1f) << "level " << plane.Level;
    // 1.2f lies slightly above the double 1.2, so a coefficient stored as the float 1.2 passes
    // here but would fail against the double.
    EXPECT_LE(plane.PricesCoefficient, 1.2f) << "level " << plane.Level;
    EXPECT_GT(plane.PriceUpgradeCoefficient, plane.ProfitPerUpgradeCoefficient) << "level " << plane.Level;
  }
}

TEST(ShippedTables, PlayerLevelsOpenTheBoardFromFourSlotsToTheFullGrid) {
  const LevelData& levels = Shipped().Levels;
  constexpr int fullGrid = 4 * 5;
  EXPECT_EQ(levels.GetMaxItemWithLevel(1), 4);
  EXPECT_GE(levels.GetMaxLevel(), 60);
  EXPECT_EQ(levels.GetMaxItemWithLevel(levels.GetMaxLevel()), fullGrid);
  for (const auto& row : levels.LevelProperties()) EXPECT_LE(row.MaxItem, fullGrid) << "level " << row.Level;
}

TEST(ShippedTables, EveryUnlockedLevelHasBoxOddsAndEveryUnlockPays) {
  const GameTables& tables = Shipped();
  for (const RandomReward* odds : {&tables.RewardBoxOdds, &tables.TouchBoxOdds}) {
    // Stops the test on a short table, since the loop below indexes 30 rows without a check.
    ASSERT_EQ(odds->RewardProperties().size(), 30u);
    for (int unlocked = 1; unlocked <= 30; ++unlocked)
      EXPECT_EQ(odds->RewardProperties()[unlocked - 1].Level, unlocked);
  }
  for (int level = 2; level <= 30; ++level) EXPECT_GT(tables.UnlockRewards.GetRewardValue(level), 0.0) << level;
}

TEST(GameTables, ABadFileIsNamedInTheError) {
  const engine::test_support::TestFolder folder;
  for (const auto& entry : std::filesystem::directory_iterator(engine::test_support::ShippedDataFolder())) {
    if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename());
  }
  folder.Write("share.json", R"({"ShareDataProperties": [{"ItemLevel": 2, "ValueReward": 15}]})");
  try {
    GameTables::Load(engine::DataFiles(folder.Path()));
    ADD_FAILURE() << "a bad table loaded";
  } catch (const DataError& error) {
    EXPECT_STREQ(error.what(), R"(share.json: row 0, field "UnitReward": is missing)");
  }
  // The share file is still bad at this point, yet the missing file wins and throws its own error
  // type.
  std::filesystem::remove(folder.Path() / "levels.json");
  EXPECT_THROW(GameTables::Load(engine::DataFiles(folder.Path())), engine::DataFileError);
}

}  // namespace
