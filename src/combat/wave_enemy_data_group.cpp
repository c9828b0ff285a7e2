/*
 * Loads the wave table from JSON and answers lookups by level and by sub-wave. FromJson hands each
 * row to ReadWaveLevel, which reads its sub-waves through ReadWave, so a bad value throws before a
 * group exists. The lookups share the helpers of level_lookup.h, with WaveIndexOf and LevelOf
 * telling them which field numbers a row.
 */
#include "combat/wave_enemy_data_group.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "combat/level_lookup.h"
#include "engine/format.h"
#include "foundation/game_config.h"
#include "foundation/table_row_reader.h"

namespace {

int WaveIndexOf(const WaveProperty& wave) { return wave.WaveIndex; }
int LevelOf(const WaveEnemyData& level) { return level.WaveLevel; }

WaveProperty ReadWave(const TableRowReader& item, int expectedIndex) {
  WaveProperty wave;
  // Lower and upper bound are the same, so only the expected number passes: the third sub-wave
  // must say 3.
  wave.WaveIndex = item.Int("WaveIndex", expectedIndex, expectedIndex);
  // OneOf's result is cast straight to the enum, so the order of EnemyKey must match the values of
  // EnemyId.
  wave.EnemyId = static_cast<EnemyEnums::EnemyId>(item.OneOf("EnemyId", EnemyEnums::EnemyKey));
  // A group is never larger than the most a growing one reaches.
  wave.EnemyAmount = item.Int("EnemyAmount", 1, GameConfig::MaxEnemyIncreased);
  wave.IsIncreaseEachLevelRound = item.Bool("IsIncreaseEachLevelRound");
  return wave;
}

WaveEnemyData ReadWaveLevel(const TableRowReader& row) {
  WaveEnemyData level;
  level.WaveLevel = row.RowNumber("WaveLevel");
  level.MaxEnemyOnScreen = row.Int("MaxEnemyOnScreen", 1, GameConfig::MaxEnemyOnScreen);
  row.ForEachIn("wave_properties", [&level](const TableRowReader& item) {
    // The size is read before the push, so the first item is expected to be number 1.
    level.wave_properties.push_back(ReadWave(item, static_cast<int>(level.wave_properties.size()) + 1));
  });
  if (level.wave_properties.empty()) throw row.Error("wave_properties", "must hold at least one sub-wave");
  return level;
}

}  // namespace

int WaveProperty::GroupSize(int levelRound) const {
  if (!IsIncreaseEachLevelRound) return EnemyAmount;
  // Multiplied as long long, so a high round cannot overflow int before the limit applies.
  const long long grown = static_cast<long long>(EnemyAmount) * levelRound;
  // An EnemyAmount of 4 gives 12 in round 3 if the limit allows it. In round 0 the product is 0
  // and the outer max restores 4.
  return static_cast<int>(std::max<long long>(EnemyAmount, std::min<long long>(grown, GameConfig::MaxEnemyIncreased)));
}

const WaveProperty* WaveEnemyData::GetWave(int index) const {
  return FindRowOrNearest(wave_properties, index, WaveIndexOf);
}

bool WaveEnemyData::IsLastWave(int index) const { return IsPastLastRow(wave_properties, index, WaveIndexOf); }

int WaveEnemyData::GetTotalEnemy(int levelRound) const {
  int total = 0;
  // The limit applies to each group on its own, so the total may exceed MaxEnemyIncreased.
  for (const WaveProperty& wave : wave_properties) total += wave.GroupSize(levelRound);
  return total;
}

WaveEnemyDataGroup WaveEnemyDataGroup::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<WaveEnemyData> levels;
  ForEachRow(table, "WaveEnemyData", file,
             [&levels](const TableRowReader& row) { levels.push_back(ReadWaveLevel(row)); });
  return WaveEnemyDataGroup(std::move(levels));
}

const WaveEnemyData* WaveEnemyDataGroup::GetData(int index_level) const {
  return FindRowOrNearest(WaveEnemyData_, index_level, LevelOf);
}

bool WaveEnemyDataGroup::IsLastedLevel(int index_level) const {
  return IsPastLastRow(WaveEnemyData_, index_level, LevelOf);
}
