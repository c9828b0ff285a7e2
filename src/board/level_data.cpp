/*
 * Reads the player level table and answers lookups by level number. Reading compares each row with
 * the one before it, while the lookups rely on no order except in the fallback to the last row. A
 * shared search reports a missing level as null, and each lookup picks its own answer for that.
 */
#include "board/level_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/table_row_reader.h"
#include "engine/format.h"

namespace {

constexpr int MaxLevelUpExp = 1000000000;
constexpr int MaxOpenSlots = 1000;  // far beyond any board; the board clamps to its own grid

// The pointer is good only while rows is unchanged; of duplicate levels the first wins.
const LevelData::LevelProperty* RowOfLevel(const std::vector<LevelData::LevelProperty>& rows, int level) {
  const auto row =
      std::find_if(rows.begin(), rows.end(), [level](const auto& property) { return property.Level == level; });
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

LevelData LevelData::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<LevelProperty> properties;
  ForEachRow(table, "LevelProperties", file, [&properties](const TableRowReader& row) {
    LevelProperty property;
    property.Level = row.RowNumber("Level");
    property.LevelUpExp = row.Int("LevelUpExp", 1, MaxLevelUpExp);
    property.MaxItem = row.Int("MaxItem", 1, MaxOpenSlots);
    // A level-up that closed slots would hide the planes standing in them.
    if (!properties.empty() && property.MaxItem < properties.back().MaxItem) {
      throw row.Error("MaxItem", engine::Format("is {0}, must be at least the {1} slots of the level before",
                                                property.MaxItem, properties.back().MaxItem));
    }
    // Added after the check, so back() above is still the previous row: slots 4, 4, 6 pass, 4, 3
    // throws.
    properties.push_back(property);
  });
  return LevelData(std::move(properties));
}

// With rows 1 to 3, level 7 takes row 3's count, and so does level 0.
int LevelData::GetMaxItemWithLevel(int level) const {
  if (const LevelProperty* row = RowOfLevel(LevelProperties_, level)) return row->MaxItem;
  return LevelProperties_.empty() ? 0 : LevelProperties_.back().MaxItem;
}

int LevelData::GetExpWithLevel(int level) const {
  const LevelProperty* row = RowOfLevel(LevelProperties_, level);
  return row == nullptr ? -1 : row->LevelUpExp;
}

int LevelData::GetMaxLevel() const {
  int highest = 0;
  for (const LevelProperty& row : LevelProperties_) highest = std::max(highest, row.Level);
  return highest;
}
