#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/mission_enums.h"
#include "foundation/reward_enums.h"

namespace engine {
class DataFiles;
}

// The chain of levels of one mission kind: claiming a level's rewards opens the next, until the
// chain is exhausted.
class MissionData {
 public:
  struct MissionReward {
    RewardEnums::RewardId RewardId = RewardEnums::RewardId::Diamonds;
    int Value = 0;  // seconds for X5RewardCoins and SpeedUp, a count for Diamonds and Box, cash at Unit
    int Unit = 0;   // the power-of-1000 unit of a Cash reward
  };

  struct MissionProperty {
    int Level = -1;              // level of the chain, from 0; -1 marks "no such level"
    int PlayerLevelUnlock = 0;   // authored, not consulted
    int QuantityTarget = 0;      // count to reach
    int LevelTarget = 0;         // authored, only compared by IsSameLevelTarget
    std::vector<MissionReward> MissionReward_;  // rewards of this level, paid in order
  };

  MissionData() = default;
  // A chain as given, unchecked (tests build odd chains this way).
  MissionData(MissionEnums::MissionId id, std::vector<MissionProperty> levels)
      : MissionId_(id), MissionProperties_(std::move(levels)) {}

  MissionEnums::MissionId GetId() const { return MissionId_; }
  // The record of level, or an empty one (Level -1, numbers 0, no rewards).
  const MissionProperty& GetMissionProperty(int level) const;
  // True when level lies past the chain's last level.
  bool IsMaxLevel(int level) const;
  const std::vector<MissionProperty>& Properties() const { return MissionProperties_; }

 private:
  MissionEnums::MissionId MissionId_ = MissionEnums::MissionId::None;
  std::vector<MissionProperty> MissionProperties_;
};

// The picture of each mission kind.
class MissionIcon {
 public:
  struct MissionIconProperty {
    MissionEnums::MissionId MissionId = MissionEnums::MissionId::None;
    std::string Icon;  // registered art
  };

  MissionIcon() = default;
  explicit MissionIcon(std::vector<MissionIconProperty> rows) : MissionIconProperties_(std::move(rows)) {}

  // The icon of the first row of id, or "" when none has it.
  std::string_view GetIcon(MissionEnums::MissionId id) const;

 private:
  std::vector<MissionIconProperty> MissionIconProperties_;
};

// The mission tables, authored in data/missions.json:
//   {"DailyQuest": [{"_MissionId": "merge", "_MissionProperties": [{"Level": 0, "PlayerLevelUnlock": 3,
//      "QuantityTarget": 10, "LevelTarget": 0, "_MissionReward": [{"RewardId": "Diamonds", "Value": 2,
//      "Unit": 0}]}, ...]}, ...],
//    "MissionData": [...the same, for kinds that never reset...],
//    "_MissionIconProperties": [{"MissionId": "merge", "Icon": "mission_icon_merge"}, ...]}
// A kind appears at most once in both lists together (its progress is saved per kind), its levels
// count 0, 1, 2 ... and every level has a target and one to MaxRewards rewards.
struct MissionTables {
  static constexpr std::string_view File = "missions.json";
  static constexpr int MaxRewards = 3;  // rewards of one level: as many as a dialog row has room for

  std::vector<MissionData> DailyQuest;   // reset to level 0 at every UTC day
  std::vector<MissionData> NormalQuest;  // never reset
  MissionIcon Icons;

  // Reads and checks the tables; throws DataError naming the file, row and field of a bad value.
  static MissionTables FromJson(const nlohmann::json& table, std::string_view file);
  // MissionTables from File in the data folder.
  static MissionTables Load(const engine::DataFiles& files);
};
