/*
 * Turns a JSON table of weighted plane levels into checked rows and draws box levels from them.
 * Loading goes from FromJson through ReadRandomReward to ReadDetail, and the first bad value stops
 * it with an exception, so no half-read table comes out. Drawing goes from GetRandomItemLevel to
 * DrawFrom, which reports a row without weight as no result so that the caller can choose what to
 * do next. The table itself is not changed by a draw; only the random source passed in moves on.
 */
#include "board/random_reward.h"

#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "foundation/table_row_reader.h"
#include "engine/format.h"
#include "engine/random.h"
#include "foundation/game_config.h"

namespace {

// Bounds a single weight so that a row's int total has room: a checked row has at most as many
// details as its Level, and int holds about 2147 weights of this size.
constexpr int MaxWeight = 1000000;
constexpr int DefaultItemLevel = 1;

// The plane level of one weighted draw over a row's details, or none when every weight is 0.
std::optional<int> DrawFrom(const RandomReward::RandomRewardProperty& row, engine::Random& random) {
  // The total is summed afresh for each draw, so the weights can have any scale.
  int total = 0;
  for (const auto& detail : row.Details) total += detail.Percent;
  // A total of 0 skips the random source and leaves draw at 0, which the loop below can't exceed,
  // so the row answers none.
  const int draw = total > 0 ? random.Range(0, total) : 0;
  int reached = 0;
  for (const auto& detail : row.Details) {
    reached += detail.Percent;
    // The comparison is strict so that a weight of 0 is never picked. With weights 30, 0 and 70, a
    // draw of 29 gives the first detail, while 30 passes over the second (30 is not above 30) and
    // gives the third.
    if (reached > draw) return detail.ItemLevel;
  }
  return std::nullopt;
}

RandomReward::RandomRewardDetails ReadDetail(const TableRowReader& detail, int rowLevel) {
  RandomReward::RandomRewardDetails result;
  // The row's own level is the upper bound, so the row must have read its Level before its
  // details.
  result.ItemLevel = detail.Int("ItemLevel", 1, rowLevel);
  result.Percent = detail.Int("Percent", 0, MaxWeight);
  return result;
}

RandomReward::RandomRewardProperty ReadRandomReward(const TableRowReader& row) {
  RandomReward::RandomRewardProperty property;
  property.Level = row.RowNumber("Level");
  if (property.Level > GameConfig::TotalItem) {
    throw row.Error("Level",
                    engine::Format("is {0}, beyond the last plane level {1}", property.Level, GameConfig::TotalItem));
  }
  // Seen plane levels of this row only; another row may use the same ones again.
  std::set<int> levels;
  int total = 0;
  row.ForEachIn("Details", [&](const TableRowReader& detail) {
    const RandomReward::RandomRewardDetails read = ReadDetail(detail, property.Level);
    if (!levels.insert(read.ItemLevel).second) {
      throw detail.Error("ItemLevel",
                         engine::Format("is {0}, which an earlier detail of the row already has", read.ItemLevel));
    }
    total += read.Percent;
    property.Details.push_back(read);
  });
  // A row that can give nothing would quietly hand out level 1 boxes.
  if (total <= 0) throw row.Error("Details", "must hold at least one weight above 0");
  return property;
}

}  // namespace

RandomReward RandomReward::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<RandomRewardProperty> properties;
  ForEachRow(table, "RewardProperties", file,
             [&properties](const TableRowReader& row) { properties.push_back(ReadRandomReward(row)); });
  return RandomReward(std::move(properties));
}

int RandomReward::GetRandomItemLevel(int level, engine::Random& random) const {
  // The search doesn't stop at the first row of the level: a row whose weights are all 0 lets a
  // later row of the same level draw.
  for (const RandomRewardProperty& row : RewardProperties_) {
    if (row.Level != level) continue;
    if (const auto drawn = DrawFrom(row, random)) return *drawn;
  }
  // Takes the last row to be the highest, so rows must rise by level. With a last row of 20, level
  // 25 draws from it, while level 20 gets here only if its rows gave nothing, and then falls
  // through to the default.
  if (!RewardProperties_.empty() && RewardProperties_.back().Level < level) {
    return DrawFrom(RewardProperties_.back(), random).value_or(DefaultItemLevel);
  }
  return DefaultItemLevel;
}
