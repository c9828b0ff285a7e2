#pragma once

#include "foundation/equipment_enums.h"
#include "foundation/singleton.h"

class BoostData;
class BulletDataGroup;
class CurrencyImage;
class EnemyDataGroup;
class EquipmentGroupData;
class EquipmentIconData;
class EquipmentImage;
class GridNodeData;
class ItemDiamondPrices;
class ItemNodeGroupData;
class ItemNodeImage;
class ItemShopDetail;
class LevelData;
class NumberIcon;
class RewardLevelup;
class WaveEnemyDataGroup;
class WeaponData;
struct EquipmentData;

// Where every feature finds the balance tables. The scene sets the references; the tables are
// shared read-only assets that outlive it. A table not given (nullptr) is skipped by its readers.
class GameData final : public Singleton<GameData> {
 public:
  // Scene data.
  const ::CurrencyImage* CurrencyIcon = nullptr;
  const ItemNodeGroupData* ItemDataGroup = nullptr;
  const ::GridNodeData* GridNodeData = nullptr;
  const ItemNodeImage* ItemMoving = nullptr;  // images of planes on the move
  const ItemNodeImage* ItemNodeIdleImage = nullptr;
  const EquipmentGroupData* EquipmentData = nullptr;
  const ::EquipmentIconData* EquipmentIconData = nullptr;
  const ::EquipmentImage* EquipmentImage = nullptr;
  const ::EquipmentData* MultiRewardData = nullptr;  // the multiplied-reward bonus, never sold
  const ::ItemShopDetail* ItemShopDetail = nullptr;
  const ::ItemDiamondPrices* ItemDiamondPrices = nullptr;
  const ::BoostData* BoostData = nullptr;
  const ::NumberIcon* NumberIcon = nullptr;
  const ::RewardLevelup* RewardLevelup = nullptr;
  const ::LevelData* LevelData = nullptr;
  const BulletDataGroup* BulletsData = nullptr;
  const ::WeaponData* WeaponData = nullptr;
  const EnemyDataGroup* EnemyData = nullptr;
  const ::WaveEnemyDataGroup* WaveEnemyDataGroup = nullptr;

  // The ability's effect (UpgradeValue × saved level, in percent) as an amount: the product in
  // single precision at unit 0, brought into the upward normal form. 0 without the row.
  void GetProfit(EquipmentEnums::AbilityId id, double& profit_data, int& profit_unit) const;
  // The same product as a plain float, in percent.
  float GetEquipmentPercents(EquipmentEnums::AbilityId id) const;
};
