/*
 * Checks how a weighted row of item levels is drawn from, what comes back when no row can be used,
 * and which faults loading reports. Scripted draws replace chance, so each case fixes both the
 * result and the number of draws taken. The tables for drawing are built straight from rows and
 * may break rules that loading enforces, such as levels running 1, 2, 3 without gaps or repeats.
 */
#include "board/random_reward.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/random.h"
#include "table_test_support.h"

namespace {

using Row = RandomReward::RandomRewardProperty;

// The weights add up to 100, so a draw times 100 can be read directly against the running sums 50,
// 80 and 100.
const Row Example{5, {{3, 50}, {4, 30}, {5, 20}}};

TEST(RandomReward, EachDetailWinsWithItsShareOfTheRowsWeights) {
  const RandomReward table({{1, {{1, 100}}}, Example});
  // A scripted draw u picks r = u × total of [0, total); r in 0..49 gives 3, 50..79 gives 4, 80..99 gives 5.
  const struct {
    float draw;
    // The pairs 0.49 and 0.5, and 0.79 and 0.8, sit on either side of a running sum, so a boundary
    // belongs to the next detail. A draw of exactly 1.0 gives r = 100, past every share, and must
    // still yield the last detail, 5.
    int level;
  } cases[] = {{0.0f, 3}, {0.49f, 3}, {0.5f, 4}, {0.79f, 4}, {0.8f, 5}, {1.0f, 5}};
  for (const auto& c : cases) {
    engine::ScriptedRandom random({c.draw});
    EXPECT_EQ(table.GetRandomItemLevel(5, random), c.level) << c.draw;
    EXPECT_EQ(random.Remaining(), 0u);
  }
}

// A row is usable only if its weights sum to more than 0; when none is, the result is 1 and no
// draw is taken. With weights 1 and 3 the total is 4, so a draw of 0.25 gives r = 1, just past the
// first share, and item 2 wins. For two rows of level 4, the first sums to 0 and is passed over
// without a draw; the second sums to 20, so 0.5 gives r = 10 and item 4.
TEST(RandomReward, FallsBackAsTheRowsAllow) {
  const struct {
    const char* name;
    std::vector<Row> rows;
    int level;
    std::vector<float> draws;  // exactly the draws the walk must take
    int expected;
  } cases[] = {
      {"weights need not add up to 100", {{2, {{1, 1}, {2, 3}}}}, 2, {0.25f}, 2},
      {"a weight of 0 never wins", {{2, {{1, 0}, {2, 10}}}}, 2, {0.0f}, 2},
      {"beyond the table draws from the last row", {{1, {{1, 100}}}, {2, {{1, 50}, {2, 50}}}}, 7, {0.6f}, 2},
      {"beyond the table with a last row of zeros", {{1, {{1, 100}}}, {2, {{2, 0}}}}, 7, {}, 1},
      {"a level between rows has no odds", {{1, {{1, 100}}}, {3, {{3, 100}}}}, 2, {}, 1},
      {"below the first row", {{2, {{2, 100}}}}, 1, {}, 1},
      {"a matching row of zeros", {{1, {{1, 100}}}, {2, {{2, 0}, {1, 0}}}, {3, {{3, 100}}}}, 2, {}, 1},
      {"a matching row without details", {{1, {}}, {2, {{2, 100}}}}, 1, {}, 1},
      {"a later row of the same level draws again", {{4, {{2, 0}}}, {4, {{3, 10}, {4, 10}}}}, 4, {0.5f}, 4},
      {"an empty table", {}, 3, {}, 1},
  };
  for (const auto& c : cases) {
    engine::ScriptedRandom random(c.draws);
    EXPECT_EQ(RandomReward(c.rows).GetRandomItemLevel(c.level, random), c.expected) << c.name;
    // Checked beside the result because a draw left over would mean that the expected item came
    // from a fallback and not from the weights.
    EXPECT_EQ(random.Remaining(), 0u) << c.name;
  }
}

TEST(RandomReward, LoadsRowsAndReportsBadOnes) {
  // Row 2 holds a weight of 0 beside one of 5: a zero is accepted as long as another weight in the
  // row is above it, and the sum need not be 100. Setting that 5 to 0 in a case below therefore
  // leaves the row with nothing to win.
  const nlohmann::json valid = nlohmann::json::parse(R"({"RewardProperties": [
      {"Level": 1, "Details": [{"ItemLevel": 1, "Percent": 100}]},
      {"Level": 2, "Details": [{"ItemLevel": 1, "Percent": 60}, {"ItemLevel": 2, "Percent": 40}]},
      {"Level": 3, "Details": [{"ItemLevel": 2, "Percent": 0}, {"ItemLevel": 3, "Percent": 5}]}]})");
  const RandomReward loaded = RandomReward::FromJson(valid, "random_reward.json");
  ASSERT_EQ(loaded.RewardProperties().size(), 3u);
  EXPECT_EQ(loaded.RewardProperties()[1].Level, 2);
  ASSERT_EQ(loaded.RewardProperties()[1].Details.size(), 2u);
  EXPECT_EQ(loaded.RewardProperties()[1].Details[1].ItemLevel, 2);
  EXPECT_EQ(loaded.RewardProperties()[1].Details[1].Percent, 40);

  const struct {
    // A function instead of a field and a value, since these faults lie inside nested details or
    // change whole arrays and the number of rows.
    std::function<void(nlohmann::json&)> spoil;
    const char* message;
  } cases[] = {
      {[](nlohmann::json& t) { t["RewardProperties"][1]["Details"][0].erase("Percent"); },
       R"(row 1, field "Details[0].Percent": is missing)"},
      {[](nlohmann::json& t) { t["RewardProperties"][1]["Details"][1]["Percent"] = -1; },
       R"(row 1, field "Details[1].Percent": is -1, must be from 0 to 1000000)"},
      {[](nlohmann::json& t) { t["RewardProperties"][2]["Details"][1]["ItemLevel"] = 4; },
       R"(row 2, field "Details[1].ItemLevel": is 4, must be from 1 to 3)"},
      {[](nlohmann::json& t) { t["RewardProperties"][2]["Details"][1]["ItemLevel"] = 2; },
       R"(row 2, field "Details[1].ItemLevel": is 2, which an earlier detail of the row already has)"},
      {[](nlohmann::json& t) { t["RewardProperties"][2]["Details"][1]["Percent"] = 0; },
       R"(row 2, field "Details": must hold at least one weight above 0)"},
      {[](nlohmann::json& t) { t["RewardProperties"][0]["Details"] = nlohmann::json::array(); },
       R"(row 0, field "Details": must hold at least one weight above 0)"},
      {[](nlohmann::json& t) { t["RewardProperties"][0]["Details"] = 5; },
       R"(row 0, field "Details": is 5, must be an array)"},
      {[](nlohmann::json& t) { t["RewardProperties"][0]["Details"][0] = "1"; },
       R"(row 0, field "Details[0]": must be an object)"},
      {[](nlohmann::json& t) { t["RewardProperties"][2]["Level"] = 2; },
       R"(row 2, field "Level": is 2, must be 3: the rows are levels 1, 2, 3 ... in order)"},
      {[](nlohmann::json& t) { t["RewardProperties"].erase(0); },
       R"(row 0, field "Level": is 2, must be 1: the rows are levels 1, 2, 3 ... in order)"},
      {[](nlohmann::json& t) {
         // Levels 4 to 30 continue the three valid rows correctly, so the first fault met is level
         // 31, at row index 30.
         for (int level = 4; level <= 31; ++level)
           t["RewardProperties"].push_back({{"Level", level}, {"Details", {{{"ItemLevel", 1}, {"Percent", 1}}}}});
       },
       R"(row 30, field "Level": is 31, beyond the last plane level 30)"},
  };
  for (const auto& c : cases) {
    // Each case spoils a fresh copy, so its message can come only from its own fault.
    nlohmann::json table = valid;
    c.spoil(table);
    EXPECT_EQ(LoadMessage<RandomReward>(table, "random_reward.json"), std::string("random_reward.json: ") + c.message);
  }
}

}  // namespace
