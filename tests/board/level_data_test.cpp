/*
 * Checks the level table's lookups, its largest level, and the error text that loading gives for a
 * bad row. The lookup tests build tables straight from rows, which lets them hold gaps, shuffled
 * rows and negative levels that loading from JSON refuses. The loading test takes one valid
 * document, spoils a single field per case and compares the whole message, file name included.
 */
#include "board/level_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "table_test_support.h"

namespace {

// Level 4 is left out on purpose, so lookups can hit a gap as well as a level past the end. The
// slot counts all differ, so a result shows which row answered.
const LevelData Table({{1, 3, 4}, {2, 7, 5}, {3, 13, 6}, {5, 40, 9}});

TEST(LevelData, SlotsOfALevelBeyondTheRowsAreTheLastRows) {
  const struct {
    int level;
    int maxItem;
  } cases[] = {{1, 4}, {3, 6}, {5, 9}, {4, 9}, {6, 9}, {100, 9}, {0, 9}};
  // The gap at 4 and the level 0 get the last row's 9 as well, not the nearest row's slots.
  // Without rows the answer is 0.
  for (const auto& c : cases) EXPECT_EQ(Table.GetMaxItemWithLevel(c.level), c.maxItem) << c.level;
  EXPECT_EQ(LevelData().GetMaxItemWithLevel(1), 0);
}

TEST(LevelData, ExperienceOfALevelWithoutARowIsMinusOne) {
  const struct {
    int level;
    int exp;
  } cases[] = {{1, 3}, {2, 7}, {5, 40}, {4, -1}, {6, -1}, {0, -1}};
  // Unlike the slots, experience does not fall back to the last row: level 6 gives -1, not 40.
  for (const auto& c : cases) EXPECT_EQ(Table.GetExpWithLevel(c.level), c.exp) << c.level;
  EXPECT_EQ(LevelData().GetExpWithLevel(1), -1);
}

TEST(LevelData, MaxLevelIsTheLargestLevelInAnyOrder) {
  std::vector<LevelData::LevelProperty> rows;
  for (int level = 1; level <= 50; ++level) rows.push_back({level, 10, 4});
  std::shuffle(rows.begin(), rows.end(), std::mt19937(7));
  EXPECT_EQ(LevelData(rows).GetMaxLevel(), 50);
  EXPECT_EQ(Table.GetMaxLevel(), 5);
  EXPECT_EQ(LevelData().GetMaxLevel(), 0);
  // A lone row of level -3 gives 0, the same as an empty table.
  EXPECT_EQ(LevelData({{-3, 1, 4}}).GetMaxLevel(), 0);
}

TEST(LevelData, LoadsRowsAndReportsBadOnes) {
  // Levels 2 and 3 both have 5 slots: a row may repeat the count before it but not go below it, as
  // the case with 4 shows.
  const nlohmann::json valid = nlohmann::json::parse(R"({"LevelProperties": [
      {"Level": 1, "LevelUpExp": 3, "MaxItem": 4},
      {"Level": 2, "LevelUpExp": 7, "MaxItem": 5},
      {"Level": 3, "LevelUpExp": 13, "MaxItem": 5}]})");
  const LevelData loaded = LevelData::FromJson(valid, "levels.json");
  EXPECT_EQ(loaded.GetMaxLevel(), 3);
  EXPECT_EQ(loaded.GetExpWithLevel(2), 7);
  EXPECT_EQ(loaded.GetMaxItemWithLevel(3), 5);

  const struct {
    int row;
    const char* field;
    nlohmann::json value;  // null: the field is removed
    const char* message;
  } cases[] = {
      {1, "MaxItem", nullptr, R"(row 1, field "MaxItem": is missing)"},
      {0, "LevelUpExp", "3", R"(row 0, field "LevelUpExp": is "3", must be a whole number)"},
      {0, "LevelUpExp", 0, R"(row 0, field "LevelUpExp": is 0, must be from 1 to 1000000000)"},
      {0, "MaxItem", 0, R"(row 0, field "MaxItem": is 0, must be from 1 to 1000)"},
      {2, "MaxItem", 4, R"(row 2, field "MaxItem": is 4, must be at least the 5 slots of the level before)"},
      {2, "Level", 4, R"(row 2, field "Level": is 4, must be 3: the rows are levels 1, 2, 3 ... in order)"},
      {0, "Level", 0, R"(row 0, field "Level": is 0, must be 1: the rows are levels 1, 2, 3 ... in order)"},
      {1, "Level", 1, R"(row 1, field "Level": is 1, must be 2: the rows are levels 1, 2, 3 ... in order)"},
  };
  for (const auto& c : cases) {
    nlohmann::json table = valid;
    // A reference into this case's own copy, so the change reaches the table loaded below and no
    // other case.
    nlohmann::json& row = table["LevelProperties"][c.row];
    SetOrRemove(row, c.field, c.value);
    EXPECT_EQ(LoadMessage<LevelData>(table, "levels.json"), std::string("levels.json: ") + c.message);
  }
}

}  // namespace
