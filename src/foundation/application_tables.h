#pragma once

#include <string_view>

#include "foundation/reward_enums.h"

class ItemNodeGroupData;
class Unit;

// What the application controller reads of the player-level table; LevelData implements it.
class ILevelTable {
 public:
  virtual ~ILevelTable() = default;
  // Experience needed to leave player level level.
  virtual int GetExpWithLevel(int level) const = 0;
  // The highest player level of the table.
  virtual int GetMaxLevel() const = 0;
};

// A weighted draw of plane levels for boxes; RandomReward implements it.
class IRandomItemLevel {
 public:
  virtual ~IRandomItemLevel() = default;
  // A plane level drawn with the table's weights for a player whose highest unlocked level is
  // lastLevelUnlocked (engine random).
  virtual int GetRandomItemLevel(int lastLevelUnlocked) const = 0;
};

// The icons of the rewards (an art name per reward id); RewardIcon implements it through a view.
class IRewardIconTable {
 public:
  virtual ~IRewardIconTable() = default;
  // The icon of the first row for id, or "" (no image) when no row has it.
  virtual std::string_view GetIcon(RewardEnums::RewardId id) const = 0;
};

// The data tables the scene gives the application controller. They are shared read-only assets that
// must outlive it; any left empty makes the calls that need it skip with a log line.
struct ApplicationTables {
  const ILevelTable* LevelData_ = nullptr;
  const ItemNodeGroupData* ItemNodeGroupData_ = nullptr;
  const Unit* Unit_ = nullptr;  // none: amounts get no suffix
  const IRandomItemLevel* RandomReward_ = nullptr;
  const IRandomItemLevel* RandomTouchBox_ = nullptr;
  const IRewardIconTable* RewardIcon_ = nullptr;
};
