#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Random;
}

// The odds of the plane level a box holds, by the highest plane level the player has unlocked. Two
// tables share this shape: the reward boxes and the tap boxes. Authored in data/random_reward.json
// and data/random_touch_box.json as
//   {"RewardProperties": [{"Level": 1, "Details": [{"ItemLevel": 1, "Percent": 100}]}, ...]}
// with the levels 1, 2, 3 ... in order, each detail's plane level at most its row's level (a box
// never holds a plane the player has not unlocked), and each row's weights adding up above 0.
class RandomReward {
 public:
  struct RandomRewardDetails {
    int ItemLevel = 0;  // a plane level the box may hold
    int Percent = 0;    // its weight; a row's weights need not add up to 100
  };
  struct RandomRewardProperty {
    int Level = 0;  // the highest plane level unlocked
    std::vector<RandomRewardDetails> Details;
  };

  RandomReward() = default;
  // A table of these rows as given, unchecked (tests build odd tables this way).
  explicit RandomReward(std::vector<RandomRewardProperty> rows) : RewardProperties_(std::move(rows)) {}

  // Reads and checks the table. file names the source in error messages.
  // Throws DataError naming the file, row and field of the first bad value.
  static RandomReward FromJson(const nlohmann::json& table, std::string_view file);

  // Draws the plane level of a box for a player whose highest unlocked plane level is level. Each row
  // of that level draws in turn (detail i wins with weight i / total) until one gives a level; a
  // player beyond the table draws from the last row; anything else, or a row that gives nothing,
  // answers 1.
  int GetRandomItemLevel(int level, engine::Random& random) const;

  const std::vector<RandomRewardProperty>& RewardProperties() const { return RewardProperties_; }

 private:
  std::vector<RandomRewardProperty> RewardProperties_;
};
