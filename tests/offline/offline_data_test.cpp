/*
 * Tests the table that decides what share of the profit an absence earns and how much of the
 * absence counts. The first test looks up hours and seconds in a fixed table; the second loads
 * rows from JSON and checks the message for each refused one.
 */
#include "offline/offline_data.h"

#include <gtest/gtest.h>

#include "board/table_test_support.h"

namespace {

// Each row is first hour, last hour, percent.
const OfflineData Table({{0, 2, 100}, {2, 8, 50}, {8, 12, 30}});

TEST(OfflineData, TheWholeAbsenceIsPaidAtTheShareOfTheRowCoveringItCappedAtTheLastRow) {
  const struct {
    int hours;
    float share;
  } shares[] = {{0, 1.0f}, {2, 1.0f}, {3, 0.5f}, {8, 0.5f}, {9, 0.3f}, {12, 0.3f}, {40, 0.3f}};
  // An hour shared by two rows belongs to the earlier one: 2 h still earns 100 percent and 3 h
  // earns 50. Beyond the last row its share stays, so 40 h earns 30 percent.
  for (const auto& c : shares) EXPECT_EQ(Table.GetPercentProfit(c.hours), c.share) << c.hours << " h";
  EXPECT_EQ(Table.GetMaxSeconds(10800.0), 10800.0);
  EXPECT_EQ(Table.GetMaxSeconds(100000.0), 43200.0) << "12 h at most";
  // Rows that start late: an absence before the first row takes the first row's share.
  EXPECT_EQ(OfflineData({{1, 4, 80}}).GetPercentProfit(0), 0.8f);
  EXPECT_EQ(OfflineData().GetPercentProfit(3), 0.0f);
}

TEST(OfflineData, LoadsRowsAndReportsBadOnes) {
  const nlohmann::json valid = nlohmann::json::parse(R"({"OfflineProperties": [
      {"Min_Time": 0, "Max_time": 2, "PercentProfit": 100},
      {"Min_Time": 2, "Max_time": 8, "PercentProfit": 50}]})");
  EXPECT_EQ(OfflineData::FromJson(valid, "offline.json").GetPercentProfit(5), 0.5f);
  const struct {
    int row;
    const char* field;
    nlohmann::json value;
    const char* message;
  } cases[] = {
      {0, "PercentProfit", 101, R"(row 0, field "PercentProfit": is 101, must be from 0 to 100)"},
      {0, "Max_time", nullptr, R"(row 0, field "Max_time": is missing)"},
      {1, "Min_Time", 1, R"(row 1, field "Min_Time": is 1, must be at least the Max_time 2 of the row before)"},
      {1, "Max_time", 1, R"(row 1, field "Max_time": is 1, must be from 2 to 8784)"},
  };
  for (const auto& c : cases) {
    nlohmann::json table = valid;
    // A null value takes the field out of the row.
    SetOrRemove(table["OfflineProperties"][c.row], c.field, c.value);
    EXPECT_EQ(LoadMessage<OfflineData>(table, "offline.json"), std::string("offline.json: ") + c.message);
  }
}

}  // namespace
