/*
 * Checks the reward value and unit looked up by item level, and the messages for rows that loading
 * refuses. Tables built straight from rows may repeat a level, while loaded ones must have rising
 * levels, though gaps are allowed.
 */
#include "board/share_data.h"

#include <gtest/gtest.h>

#include "table_test_support.h"

namespace {

TEST(ShareData, ALevelWithoutARowPaysNothing) {
  // Level 3 appears twice and the first row wins: the cases expect 2.5 and unit 1, not 9.0 and 4.
  const ShareData table({{2, 15.0, 0}, {3, 2.5, 1}, {3, 9.0, 4}});
  const struct {
    int level;
    double value;
    // Unit 0 is both a real unit, as for level 2, and the answer without a row, so only the value
    // tells the two apart.
    int unit;
  } cases[] = {{2, 15.0, 0}, {3, 2.5, 1}, {1, 0.0, 0}, {4, 0.0, 0}, {0, 0.0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(table.GetRewardValue(c.level), c.value) << c.level;
    EXPECT_EQ(table.GetRewardUnit(c.level), c.unit) << c.level;
  }
  EXPECT_EQ(ShareData().GetRewardValue(2), 0.0);
}

TEST(ShareData, LoadsRowsAndReportsBadOnes) {
  // Levels 2 and 4 leave 3 out, which loading accepts; a second 2 is refused because each level
  // must be above the one before.
  const nlohmann::json valid = nlohmann::json::parse(R"({"ShareDataProperties": [
      {"ItemLevel": 2, "ValueReward": 15, "UnitReward": 0},
      {"ItemLevel": 4, "ValueReward": 2.5, "UnitReward": 1}]})");
  const ShareData loaded = ShareData::FromJson(valid, "share.json");
  EXPECT_EQ(loaded.GetRewardValue(4), 2.5);
  EXPECT_EQ(loaded.GetRewardUnit(4), 1);

  const struct {
    int row;
    const char* field;
    nlohmann::json value;  // null: the field is removed
    const char* message;
  } cases[] = {
      {0, "UnitReward", nullptr, R"(row 0, field "UnitReward": is missing)"},
      {0, "ValueReward", true, R"(row 0, field "ValueReward": is true, must be a number)"},
      {0, "ValueReward", -1, R"(row 0, field "ValueReward": is -1, must be from 0 to 1e+06)"},
      {1, "ItemLevel", 2, R"(row 1, field "ItemLevel": is 2, must be above the level 2 of the row before)"},
      {1, "ItemLevel", 31, R"(row 1, field "ItemLevel": is 31, must be from 1 to 30)"},
  };
  for (const auto& c : cases) {
    nlohmann::json table = valid;
    nlohmann::json& row = table["ShareDataProperties"][c.row];
    SetOrRemove(row, c.field, c.value);
    // A case that loads without an error yields "loaded" here and so fails the comparison.
    EXPECT_EQ(LoadMessage<ShareData>(table, "share.json"), std::string("share.json: ") + c.message);
  }
}

}  // namespace
