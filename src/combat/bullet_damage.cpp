/*
 * Works out one hit in a fixed order: growth by upgrades, equipment bonus, critical factor, then
 * the random loss. The critical roll is drawn before the loss, so swapping them would change the
 * results of a seeded generator.
 */
#include "combat/bullet_damage.h"

#include <cmath>

#include "combat/bullet_data_group.h"
#include "engine/random.h"
#include "foundation/big_value_math.h"
#include "foundation/contains.h"

HitDamage CalculateDamage(const BulletsData& bullet, int level_weapon, engine::Random& random) {
  HitDamage hit;
  hit.damage = static_cast<double>(bullet.Damage);
  hit.damage_unit = bullet.DamageUnit;
  hit.damage *= std::pow(static_cast<double>(bullet.DamageCoefficient), static_cast<double>(level_weapon));
  hit.damage += hit.damage * static_cast<double>(Contains::EquipmentPercentIncreaseDamage);

  const float roll = random.Value();
  // The bonus is relative: a row chance of 0.2 with a bonus of 0.5 gives 0.2 + 0.2 * 0.5 = 0.3.
  const float chance = bullet.CritChange + bullet.CritChange * Contains::EquipmentPercentIncreaseCritRate;
  // A chance of 1 or more is every hit, also for a roll of exactly 1.
  hit.IsCritDamage = roll < chance || chance >= 1.0f;
  if (hit.IsCritDamage) {
    hit.damage *=
        static_cast<double>(bullet.CritAmount + bullet.CritAmount * Contains::EquipmentPercentIncreaseCritAmount);
  }
  Helper::FixUnit(hit.damage, hit.damage_unit);
  GetRealDamage(bullet, random, hit.damage, hit.damage_unit);
  return hit;
}

void GetRealDamage(const BulletsData& bullet, engine::Random& random, double& damage, int& unit) {
  const float miss = random.Range(0.0f, bullet.DamageMissRange);
  damage *= 1.0 - static_cast<double>(miss);
  // An amount of 5 at unit 2 becomes 5000 at unit 1 and stops there; an amount of 0 runs down to
  // unit 0.
  while (damage < Helper::UnitStep && unit != 0) {
    unit -= 1;
    damage *= Helper::UnitStep;
  }
}
