#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "foundation/currency_enums.h"
#include "foundation/equipment_enums.h"

// One equipment ability: what a level gives and what the next one costs. The effect of an
// ability is UpgradeValue × its saved level (a percentage for earnings, discounts and combat).
struct EquipmentData {
  EquipmentEnums::AbilityId AbilityId = EquipmentEnums::AbilityId::None;
  CurrencyEnums::CurrencyId CurrencyId = CurrencyEnums::CurrencyId::Cash;  // currency of the price
  float UpgradeValue = 0.0f;                                               // effect per level
  float Price = 0.0f;                                                      // price of the first level, at PriceUnit
  int PriceUnit = 0;
  float PriceCoefficient = 1.0f;  // price factor per level already reached
  int UpgradeFromLevel = 1;       // player level needed to upgrade
  int MaxLevel = 0;               // highest level; 0 = no maximum
};

// The equipment abilities the shop sells, and the record of the multiplied reward. Authored in
// data/equipment.json as
//   {"_EquipmentData": [{"AbilityId": "increase_earn_coins", "CurrencyId": "Cash", "UpgradeValue": 5,
//     "Price": 500, "PriceUnit": 0, "PriceCoefficient": 2.2, "UpgradeFromLevel": 2, "MaxLevel": 0}, ...],
//    "_MultiRewardData": {"UpgradeValue": 1}}
// with each ability (by its key) at most once. The multiplied reward is granted by the wheel and the
// missions, never bought: its factor is UpgradeValue + 1 whatever level was ever saved for it, so no
// row of the shop may sell it.
class EquipmentGroupData {
 public:
  EquipmentGroupData() = default;
  // A table of these rows as given, unchecked (tests build odd tables this way).
  explicit EquipmentGroupData(std::vector<EquipmentData> rows, EquipmentData multiReward = {})
      : EquipmentData_(std::move(rows)), MultiRewardData_(multiReward) {}

  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static EquipmentGroupData FromJson(const nlohmann::json& table, std::string_view file);

  // The row of ability id, or nullptr.
  const EquipmentData* GetData(EquipmentEnums::AbilityId id) const;
  // The row at index, or nullptr past the end.
  const EquipmentData* GetData(int index) const;
  int GetSize() const { return static_cast<int>(EquipmentData_.size()); }
  // The multiplied reward's record (ability MultiRewardCoins); only its UpgradeValue is authored.
  const EquipmentData& MultiRewardData() const { return MultiRewardData_; }

 private:
  std::vector<EquipmentData> EquipmentData_;
  EquipmentData MultiRewardData_;
};
