/*
 * Multiplies an ability's saved upgrade level by its row's UpgradeValue; GetProfit passes the same
 * product on as an amount with a unit.
 */
#include "combat/game_data.h"

#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "shop/equipment_group_data.h"

float GameData::GetEquipmentPercents(EquipmentEnums::AbilityId id) const {
  const ::EquipmentData* row = EquipmentData != nullptr ? EquipmentData->GetData(id) : nullptr;
  if (row == nullptr) return 0.0f;
  // An UpgradeValue of 5 at saved level 3 gives 15.
  return row->UpgradeValue * static_cast<float>(PlayerData::GetEquipmentUpgrade(id));
}

void GameData::GetProfit(EquipmentEnums::AbilityId id, double& profit_data, int& profit_unit) const {
  profit_data = static_cast<double>(GetEquipmentPercents(id));
  profit_unit = 0;
  Helper::FixUnit(profit_data, profit_unit);
}
