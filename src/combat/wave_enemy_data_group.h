#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "combat/enemy_enums.h"

// One sub-wave: a group of enemies of one kind.
struct WaveProperty {
  int WaveIndex = 1;  // from 1, in order within the level
  EnemyEnums::EnemyId EnemyId = EnemyEnums::EnemyId::Virus;
  int EnemyAmount = 1;
  bool IsIncreaseEachLevelRound = false;  // the group grows with the round

  // Enemies in the group in round levelRound: EnemyAmount, or when it grows EnemyAmount × round,
  // at most GameConfig::MaxEnemyIncreased (and never fewer than EnemyAmount).
  int GroupSize(int levelRound) const;
};

// One level of a round: its sub-waves and its base limit of live enemies.
class WaveEnemyData {
 public:
  int WaveLevel = 1;
  std::vector<WaveProperty> wave_properties{};
  int MaxEnemyOnScreen = 1;

  // The sub-wave index; past the last the last, otherwise (below or in a gap) the first.
  // nullptr only for a level without sub-waves.
  const WaveProperty* GetWave(int index) const;
  // True when index lies past the last sub-wave.
  bool IsLastWave(int index) const;
  // Enemies of all sub-waves in round levelRound.
  int GetTotalEnemy(int levelRound) const;
};

// The levels of every round. Authored in data/waves.json as
//   {"WaveEnemyData": [{"WaveLevel": 1, "MaxEnemyOnScreen": 3, "wave_properties": [
//     {"WaveIndex": 1, "EnemyId": "Virus", "EnemyAmount": 4, "IsIncreaseEachLevelRound": true}, ...]}, ...]}
// with the levels 1, 2, 3 ... in order and in each level the sub-waves 1, 2, 3 ... in order.
class WaveEnemyDataGroup {
 public:
  WaveEnemyDataGroup() = default;
  // A table of these levels as given, unchecked (tests build odd tables this way).
  explicit WaveEnemyDataGroup(std::vector<WaveEnemyData> levels) : WaveEnemyData_(std::move(levels)) {}

  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static WaveEnemyDataGroup FromJson(const nlohmann::json& table, std::string_view file);

  // The level index_level; past the last the last, otherwise (below or in a gap) the first.
  // nullptr only for an empty table.
  const WaveEnemyData* GetData(int index_level) const;
  // True when index_level lies past the last level: the round is over.
  bool IsLastedLevel(int index_level) const;

  const std::vector<WaveEnemyData>& Levels() const { return WaveEnemyData_; }

 private:
  std::vector<WaveEnemyData> WaveEnemyData_;
};
