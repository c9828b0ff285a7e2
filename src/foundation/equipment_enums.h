#pragma once

#include "foundation/enum_keys.h"

// Equipment abilities; the keys match the equipment data tables and name the saved upgrade levels.
struct EquipmentEnums {
  enum class AbilityId : int {
    None = 0,
    IncreaseEarnCoins = 1,
    DiscountBuy = 2,
    MultiRewardCoins = 3,
    DiscountUpgradeItems = 4,
    DiscountUpgradeFood = 5,
    IncreaseEarnFood = 6,
    IncreaseCritAmount = 7,
    IncreaseCritRate = 8,
    IncreaseDamage = 9,
  };

  static constexpr std::array<std::string_view, 10> EquipmentKey = {
      "none",
      "increase_earn_coins",
      "discount_buy",
      "multi_reward_coins",
      "discount_upgrade_items",
      "discount_upgrade_food",
      "increase_earn_food",
      "increase_crit_amount",
      "increase_crit_rate",
      "increase_damage"};

  // The key of id.
  static constexpr std::string_view GetKey(AbilityId id) { return KeyOfId(EquipmentKey, id); }
  // Number of ability keys (10).
  static constexpr int GetLength() { return static_cast<int>(EquipmentKey.size()); }
  // The first ability whose key equals key exactly (letter case counts); None when none does.
  static constexpr AbilityId GetId(std::string_view key) { return IdOfKey(EquipmentKey, key, AbilityId::None); }
};

static_assert(static_cast<int>(EquipmentEnums::AbilityId::IncreaseDamage) + 1 == EquipmentEnums::GetLength());
