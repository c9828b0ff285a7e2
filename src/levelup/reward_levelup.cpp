/*
 * Turns the reward JSON into a list of rows checked one by one, and finds a reward by scanning
 * that list. A bad value stops the load with an error, so no partly read table is returned.
 */
#include "levelup/reward_levelup.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/format.h"
#include "foundation/table_row_reader.h"

RewardLevelup RewardLevelup::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<RewardLevelUpProperty> rows;
  ForEachRow(table, "RewardLevelUpProperties", file, [&rows](const TableRowReader& row) {
    RewardLevelUpProperty property;
    property.Level = row.Int("Level", 1, std::numeric_limits<int>::max());
    // Equal levels fail too: 2, 3, 3 throws at the third row, so a loaded table has at most one
    // row per level.
    if (!rows.empty() && property.Level <= rows.back().Level) {
      throw row.Error("Level", engine::Format("is {0}, must be above the level {1} of the row before", property.Level,
                                              rows.back().Level));
    }
    // A few hundred diamonds at most: more would be a typing slip, not a reward.
    property.diamond_reward = row.Int("diamond_reward", 0, 1000);
    row.Amount("coins_reward", "coins_unit_reward", false, property.coins_reward, property.coins_unit_reward);
    rows.push_back(property);
  });
  return RewardLevelup(std::move(rows));
}

RewardLevelup::RewardLevelUpProperty RewardLevelup::GetReward(int level) const {
  for (const RewardLevelUpProperty& row : RewardLevelUpProperties_) {
    if (row.Level == level) return row;
  }
  // With rows for 2, 3 and 5, level 4 and level 9 both get the row of 5.
  return RewardLevelUpProperties_.empty() ? RewardLevelUpProperty{} : RewardLevelUpProperties_.back();
}
