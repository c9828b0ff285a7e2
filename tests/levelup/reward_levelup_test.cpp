/*
 * Tests the level-up reward table: which row a level is paid from, and how loading from JSON names
 * the row and field it refuses.
 */
#include "levelup/reward_levelup.h"

#include <gtest/gtest.h>

#include "board/table_test_support.h"

namespace {

TEST(RewardLevelup, ALevelWithoutARowPaysTheLastRow) {
  const RewardLevelup table({{2, 2, 382.0f, 0}, {3, 3, 2.5f, 1}});
  EXPECT_EQ(table.GetReward(2).coins_reward, 382.0f);
  EXPECT_EQ(table.GetReward(3).diamond_reward, 3);
  EXPECT_EQ(table.GetReward(9).coins_unit_reward, 1);
  // A level below the first row also gets the last row, here that of level 3, not the nearest one.
  // An empty table pays zeros.
  EXPECT_EQ(table.GetReward(1).Level, 3);
  EXPECT_EQ(RewardLevelup().GetReward(2).diamond_reward, 0);
}

TEST(RewardLevelup, LoadsRowsAndReportsBadOnes) {
  const nlohmann::json valid = nlohmann::json::parse(R"({"RewardLevelUpProperties": [
      {"Level": 2, "diamond_reward": 2, "coins_reward": 382, "coins_unit_reward": 0},
      {"Level": 3, "diamond_reward": 3, "coins_reward": 2.5, "coins_unit_reward": 1}]})");
  EXPECT_EQ(RewardLevelup::FromJson(valid, "reward_levelup.json").GetReward(3).coins_reward, 2.5f);
  const struct {
    int row;
    const char* field;
    nlohmann::json value;
    const char* message;
  } cases[] = {
      {1, "Level", 2, R"(row 1, field "Level": is 2, must be above the level 2 of the row before)"},
      {0, "diamond_reward", -1, R"(row 0, field "diamond_reward": is -1, must be from 0 to 1000)"},
      {0, "coins_unit_reward", nullptr, R"(row 0, field "coins_unit_reward": is missing)"},
  };
  for (const auto& c : cases) {
    // Each case spoils a fresh copy of the valid table, so one case's change can't cause the next
    // one's message. A null value removes the field, hence "is missing".
    nlohmann::json table = valid;
    SetOrRemove(table["RewardLevelUpProperties"][c.row], c.field, c.value);
    EXPECT_EQ(LoadMessage<RewardLevelup>(table, "reward_levelup.json"), std::string("reward_levelup.json: ") + c.message);
  }
}

}  // namespace
