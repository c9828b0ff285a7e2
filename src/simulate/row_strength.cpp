/*
 * Compares one bullet's damage with the toughest enemy's hit points, both read from the game's
 * tables and brought to plain numbers by AsNumber. Tables that are not loaded give 0.
 */
#include "simulate/row_strength.h"

#include <algorithm>

#include "combat/bullet_data_group.h"
#include "combat/enemy_data.h"
#include "combat/game_data.h"
#include "simulate/amount.h"

namespace row_strength {

double ToughestEnemyHp(int round) {
  const GameData* data = GameData::Instance;
  if (data == nullptr || data->EnemyData == nullptr) return 0.0;
  double toughest = 0.0;
  for (const EnemyDataGroup::EnemyProperty& row : data->EnemyData->EnemyProperties()) {
    const EnemyData& enemy = row.Data;
    toughest = std::max(toughest, AsNumber(static_cast<double>(enemy.Hp) * enemy.HpCoefficient, enemy.HpUnit));
  }
  // Hit points grow linearly: 500 becomes 1500 in round 3. Rounds below 1 count as 1.
  return toughest * std::max(round, 1);
}

double BulletDamage(int planeLevel) {
  const GameData* data = GameData::Instance;
  const BulletsData* bullet =
      data != nullptr && data->BulletsData != nullptr ? data->BulletsData->GetBullets(planeLevel) : nullptr;
  return bullet != nullptr ? AsNumber(bullet->Damage, bullet->DamageUnit) : 0.0;
}

bool HoldsColumn(int planeLevel, int round) {
  const double damage = BulletDamage(planeLevel);
  // The test above zero matters without tables, when 0 >= 0 would claim a hold.
  return damage > 0.0 && damage >= ToughestEnemyHp(round);
}

}  // namespace row_strength
