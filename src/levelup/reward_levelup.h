#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// What the level-up panel pays for reaching a player level: diamonds and coins, doubled by a
// watched video. Authored in data/reward_levelup.json as
//   {"RewardLevelUpProperties": [{"Level": 2, "diamond_reward": 2, "coins_reward": 382,
//     "coins_unit_reward": 0}, ...]}
// with levels rising from row to row. A level without a row pays the last row's reward.
class RewardLevelup {
 public:
  struct RewardLevelUpProperty {
    int Level = 0;
    int diamond_reward = 0;
    float coins_reward = 0.0f;  // mantissa, at coins_unit_reward
    int coins_unit_reward = 0;
  };

  RewardLevelup() = default;
  // A table of these rows as given, unchecked.
  explicit RewardLevelup(std::vector<RewardLevelUpProperty> rows) : RewardLevelUpProperties_(std::move(rows)) {}

  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static RewardLevelup FromJson(const nlohmann::json& table, std::string_view file);

  // The row of level, else the last row; no reward for an empty table.
  RewardLevelUpProperty GetReward(int level) const;

  const std::vector<RewardLevelUpProperty>& RewardLevelUpProperties() const { return RewardLevelUpProperties_; }

 private:
  std::vector<RewardLevelUpProperty> RewardLevelUpProperties_;
};
