/*
 * Checks the table of plane levels: how a record is looked up and how a JSON table is read or
 * refused. Lookup tests build records directly, so they can hold a few levels and repeat one,
 * which loading doesn't allow. Loading tests start from ValidTable, a complete set of 30 rows, and
 * change one part of it, so an error can be traced to that change. LoadMessage hands back the
 * error text, or "loaded" when there was none.
 */
#include "board/item_node_group_data.h"

#include <gtest/gtest.h>

#include <functional>

#include "table_test_support.h"

namespace {

// Sets the two fields the lookup test looks at; the profit serves as a mark that tells which
// record came back.
ItemNodeData Level(int level, float profit) {
  ItemNodeData data;
  data.Level = level;
  data.ProfitPerSec = profit;
  return data;
}

TEST(ItemNodeGroupData, ALevelWithoutARecordTakesTheFirstRecord) {
  // The second level 2 record carries 99 so that returning it would be noticed. Levels 0, 4 and -1
  // are not in the table and fall back to the first record, profit 1.
  const ItemNodeGroupData table({Level(1, 1.0f), Level(2, 2.0f), Level(3, 4.0f), Level(2, 99.0f)});
  const struct {
    int level;
    float profit;
  } cases[] = {
      {1, 1.0f}, {3, 4.0f}, {2, 2.0f},  // the first of two records of a level
      {0, 1.0f}, {4, 1.0f}, {-1, 1.0f},
  };
  for (const auto& c : cases) {
    const ItemNodeData* data = table.GetDataItemWithLevel(c.level);
    ASSERT_NE(data, nullptr) << c.level;
    EXPECT_EQ(data->ProfitPerSec, c.profit) << c.level;
  }
  // With no first record to fall back on, the lookup gives null, so callers need a check when the
  // table may be empty.
  EXPECT_EQ(ItemNodeGroupData().GetDataItemWithLevel(1), nullptr);
}

nlohmann::json ValidRow(int level) {
  // Pool name and level both come from the argument, so rows made for different levels don't
  // clash, and BuyFromLevel stays in range for levels 1 to 30.
  return {{"ItemPoolId", "Item_" + std::to_string(level)},
          {"Level", level},
          {"PerCircleTime", 3.0},
          {"ProfitPerSec", 1.5},
          {"ProfitPerSecUnit", 0},
          {"Exp", level},
          {"Prices", 30},
          {"PricesUnit", 0},
          {"PricesUpgrade", 150},
          {"PricesUnitUpgrade", 0},
          {"PricesCoefficient", 1.15},
          {"PriceUpgradeCoefficient", 1.25},
          {"ProfitPerUpgradeCoefficient", 1.1},
          {"BuyFromLevel", level}};
}

nlohmann::json ValidTable() {
  nlohmann::json rows = nlohmann::json::array();
  // Loading demands levels 1, 2, 3 and so on in row order, so row index n holds level n + 1.
  for (int level = 1; level <= 30; ++level) rows.push_back(ValidRow(level));
  return {{"ItemNodeDatas", rows}};
}

TEST(ItemNodeGroupData, ReadsEveryFieldOfARow) {
  nlohmann::json table = ValidTable();
  // Row 1 has to stay level 2. The three units and the three coefficients differ from one another,
  // so a value read into the wrong one of them shows up.
  table["ItemNodeDatas"][1] = {{"ItemPoolId", "BaseItemGrid"},
                               {"Level", 2},
                               {"PerCircleTime", 3.4},
                               {"ProfitPerSec", 2.12},
                               {"ProfitPerSecUnit", 1},
                               {"Exp", 7},
                               {"Prices", 90},
                               {"PricesUnit", 2},
                               {"PricesUpgrade", 4.5},
                               {"PricesUnitUpgrade", 3},
                               {"PricesCoefficient", 1.152},
                               {"PriceUpgradeCoefficient", 1.3},
                               {"ProfitPerUpgradeCoefficient", 1.05},
                               {"BuyFromLevel", 4}};
  // Taken as a copy: the table is a temporary that is gone after this statement, and a reference
  // into it would dangle.
  const ItemNodeData data = ItemNodeGroupData::FromJson(table, "item_nodes.json").ItemNodeDatas().at(1);
  EXPECT_EQ(data.ItemPoolId, PoolEnums::PoolId::BaseItemGrid);
  EXPECT_EQ(data.Level, 2);
  EXPECT_FLOAT_EQ(data.PerCircleTime, 3.4f);
  EXPECT_FLOAT_EQ(data.ProfitPerSec, 2.12f);
  EXPECT_EQ(data.ProfitPerSecUnit, 1);
  EXPECT_EQ(data.Exp, 7);
  EXPECT_FLOAT_EQ(data.Prices, 90.0f);
  EXPECT_EQ(data.PricesUnit, 2);
  EXPECT_FLOAT_EQ(data.PricesUpgrade, 4.5f);
  EXPECT_EQ(data.PricesUnitUpgrade, 3);
  EXPECT_FLOAT_EQ(data.PricesCoefficient, 1.152f);
  EXPECT_FLOAT_EQ(data.PriceUpgradeCoefficient, 1.3f);
  EXPECT_FLOAT_EQ(data.ProfitPerUpgradeCoefficient, 1.05f);
  EXPECT_EQ(data.BuyFromLevel, 4);
}

TEST(ItemNodeGroupData, BadRowsAreReportedByFileRowAndField) {
  // Row numbers start at 0, so row 4 is level 5. Some limits include their lower end and others
  // don't: a profit of 0 is allowed, a price of 0 is not. The huge Exp is 2^64 - 1, which an int
  // can't hold, so its range has to be checked before the value is narrowed. Item_2 in row 9
  // clashes with row 1, which already uses it.
  const struct {
    std::function<void(nlohmann::json&)> spoil;
    const char* message;
  } cases[] = {
      {[](nlohmann::json& t) { t["ItemNodeDatas"][4].erase("Exp"); }, R"(row 4, field "Exp": is missing)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][0]["Prices"] = "30"; },
       R"(row 0, field "Prices": is "30", must be a number)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][0]["Exp"] = 2.5; },
       R"(row 0, field "Exp": is 2.5, must be a whole number)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][0]["Exp"] = 18446744073709551615ull; },
       R"(row 0, field "Exp": is 18446744073709551615, must be from 0 to 1000000)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][2]["PricesCoefficient"] = 0.9; },
       R"(row 2, field "PricesCoefficient": is 0.9, must be from 1 to 10)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][2]["Prices"] = 0; },
       R"(row 2, field "Prices": is 0, must be above 0 and at most 1e+06)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][2]["ProfitPerSec"] = 1000001; },
       R"(row 2, field "ProfitPerSec": is 1000001, must be from 0 to 1e+06)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][5]["PricesUnitUpgrade"] = -1; },
       R"(row 5, field "PricesUnitUpgrade": is -1, must be from 0 to 100)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][1]["PerCircleTime"] = 0; },
       R"(row 1, field "PerCircleTime": is 0, must be above 0 and at most 3600)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][3]["Level"] = 5; },
       R"(row 3, field "Level": is 5, must be 4: the rows are levels 1, 2, 3 ... in order)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][0]["ItemPoolId"] = "Enemy"; },
       R"(row 0, field "ItemPoolId": is "Enemy", must be a plane pool (BaseItemGrid or Item_1 ... Item_30))"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][0]["ItemPoolId"] = "Item_31"; },
       R"(row 0, field "ItemPoolId": is "Item_31", which names no pool)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][0]["ItemPoolId"] = 38; },
       R"(row 0, field "ItemPoolId": is 38, must be a non-empty text)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][9]["ItemPoolId"] = "Item_2"; },
       R"(row 9, field "ItemPoolId": is "Item_2", which an earlier level already uses)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][7]["BuyFromLevel"] = 31; },
       R"(row 7, field "BuyFromLevel": is 31, must be from 1 to 30)"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"][7] = nlohmann::json::array(); }, "row 7 must be an object"},
      {[](nlohmann::json& t) { t["ItemNodeDatas"].erase(29); }, "needs one row per plane level 1 ... 30, has 29 rows"},
      {[](nlohmann::json& t) {
         t = {{"ItemNodeDatas", nlohmann::json::array()}};
       },
       R"(needs a field "ItemNodeDatas" holding at least one row)"},
      {[](nlohmann::json& t) { t = nlohmann::json::array(); },
       R"(needs a field "ItemNodeDatas" holding at least one row)"},
  };
  for (const auto& c : cases) {
    // Built anew for each case so that one change doesn't carry over into the next.
    nlohmann::json table = ValidTable();
    c.spoil(table);
    EXPECT_EQ(LoadMessage<ItemNodeGroupData>(table, "item_nodes.json"), std::string("item_nodes.json: ") + c.message);
  }
  // The unchanged table has to load, which shows that the errors above come from the changes.
  EXPECT_EQ(LoadMessage<ItemNodeGroupData>(ValidTable(), "item_nodes.json"), "loaded");
}

}  // namespace
