/*
 * Checks the lookups of the shop's price and gauge tables, inside and outside their range of
 * levels, then that the shipped tables cover levels 1 to 30 and that bad rows are refused by name.
 */
#include "shop/shop_tables.h"

#include <gtest/gtest.h>

#include "board/table_test_support.h"
#include "engine/data_files.h"
#include "support/data_folder.h"

namespace {

TEST(ItemShopDetail, AMissingLevelTakesTheNearestEndRowAndTheFieldLookupsZero) {
  const ItemShopDetail table({{2, 0.2f, 0.3f, 0.4f}, {3, 0.5f, 0.6f, 0.7f}});
  EXPECT_EQ(table.GetItem(3).Damage, 0.7f);
  EXPECT_EQ(table.GetItem(9).Level, 3) << "above the last row: the last";
  EXPECT_EQ(table.GetItem(1).Level, 2) << "below: the first";
  EXPECT_EQ(table.GetSpeed(2), 0.2f);
  // Unlike GetItem(9), which falls back to the level 3 row with its earning of 0.6, the field
  // lookup finds no level 9 and gives 0.
  EXPECT_EQ(table.GetEarning(9), 0.0f);
  EXPECT_EQ(ItemShopDetail().GetItem(1).Speed, 0.0f);
}

TEST(ShopTables, TheShippedTablesCoverEveryPlaneLevelAndBadRowsAreNamed) {
  const ShopTables shipped = ShopTables::Load(engine::DataFiles(engine::test_support::ShippedDataFolder()));
  for (int level = 1; level <= 30; ++level) {
    EXPECT_GT(shipped.ItemDiamondPrices.GetPrice(level), 0) << level;
    // Comparing the level matters: were row 30 missing, GetItem(30) would still answer, with the
    // last row.
    EXPECT_EQ(shipped.ItemShopDetail.GetItem(level).Level, level);
  }
  EXPECT_EQ(shipped.ItemDiamondPrices.GetPrice(31), -1);

  nlohmann::json prices = nlohmann::json::parse(R"({"Prices": [{"Level": 1, "Price": 5}]})");
  EXPECT_EQ(LoadMessage<ItemDiamondPrices>(prices, "prices.json"),
            "prices.json: has 1 prices, must have one for each of the 30 plane levels");
  // The table is still 29 rows short, but the message now names the price, so rows are checked
  // before their number.
  prices["Prices"][0]["Price"] = 0;
  EXPECT_EQ(LoadMessage<ItemDiamondPrices>(prices, "prices.json"),
            R"(prices.json: row 0, field "Price": is 0, must be from 1 to 2147483647)");
  const nlohmann::json gauges = nlohmann::json::parse(R"({"ItemShopProperties": [
      {"Level": 1, "Speed": 0.5, "Earning": 1.5, "Damage": 0.1}]})");
  EXPECT_EQ(LoadMessage<ItemShopDetail>(gauges, "gauges.json"),
            R"(gauges.json: row 0, field "Earning": is 1.5, must be from 0 to 1)");
}

}  // namespace
