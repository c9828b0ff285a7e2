/*
 * Adapts the board's tables to the interfaces the application controller reads through, so that
 * the controller needs no board types. Each view stores just a pointer to its table and owns
 * nothing.
 */
#pragma once

#include "foundation/application_tables.h"

// Declarations are enough here because the views hold pointers; the calls that need the full types
// are in the source file.
class LevelData;
class RandomReward;
class RewardIcon;

// The board's tables as the application controller reads them.

class LevelTableView final : public ILevelTable {
 public:
  // The table must outlive the view, as the address is kept; the same holds for the other two
  // views.
  explicit LevelTableView(const LevelData& table) : Table_(&table) {}
  int GetExpWithLevel(int level) const override;
  int GetMaxLevel() const override;

 private:
  const LevelData* Table_;
};

// Draws with the running engine's random source.
class RandomRewardView final : public IRandomItemLevel {
 public:
  explicit RandomRewardView(const RandomReward& table) : Table_(&table) {}
  int GetRandomItemLevel(int lastLevelUnlocked) const override;

 private:
  const RandomReward* Table_;
};

class RewardIconView final : public IRewardIconTable {
 public:
  explicit RewardIconView(const RewardIcon& table) : Table_(&table) {}
  std::string_view GetIcon(RewardEnums::RewardId id) const override;

 private:
  const RewardIcon* Table_;
};
