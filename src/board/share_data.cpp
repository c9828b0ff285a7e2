/*
 * Loads the coin rewards for newly unlocked plane levels and answers lookups by level. FromJson
 * checks the rows as it collects them, and both getters go through RowOfLevel, so they agree on
 * which row a level has. A reward is a value and a unit that only make sense together, so callers
 * need both getters with the same level.
 */
#include "board/share_data.h"

#include <nlohmann/json.hpp>

#include "foundation/table_row_reader.h"
#include "engine/format.h"
#include "foundation/game_config.h"

ShareData ShareData::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<ShareDataProperty> properties;
  ForEachRow(table, "ShareDataProperties", file, [&properties](const TableRowReader& row) {
    ShareDataProperty property;
    // Levels may skip numbers: 2, 5, 9 loads, while 2, 5, 5 throws at the third row.
    property.ItemLevel = row.Int("ItemLevel", 1, GameConfig::TotalItem);
    // Rising levels keep every level to one row, so the first match is the only one.
    if (!properties.empty() && property.ItemLevel <= properties.back().ItemLevel) {
      throw row.Error("ItemLevel", engine::Format("is {0}, must be above the level {1} of the row before",
                                                  property.ItemLevel, properties.back().ItemLevel));
    }
    const ValueWithUnit reward = row.Amount("ValueReward", "UnitReward", false);
    property.ValueReward = reward.value;
    property.UnitReward = reward.unit;
    properties.push_back(property);
  });
  return ShareData(std::move(properties));
}

// The pointer leads into the table's own vector, so it must not be kept beyond the table's life.
// In a table built from unchecked rows, the first of several rows with one level wins.
const ShareData::ShareDataProperty* ShareData::RowOfLevel(int level) const {
  for (const ShareDataProperty& row : ShareDataProperties_) {
    if (row.ItemLevel == level) return &row;
  }
  return nullptr;
}

// A level without a row yields 0.0 here and unit 0 from GetRewardUnit, which together make an
// amount of nothing.
double ShareData::GetRewardValue(int level) const {
  const ShareDataProperty* row = RowOfLevel(level);
  return row == nullptr ? 0.0 : row->ValueReward;
}

int ShareData::GetRewardUnit(int level) const {
  const ShareDataProperty* row = RowOfLevel(level);
  return row == nullptr ? 0 : row->UnitReward;
}
