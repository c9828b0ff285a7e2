/*
 * Runs CalculateDamage over a table of bullets, upgrades, equipment bonuses and scripted random
 * draws. The base damage grows with the upgrades and the equipment share, then a critical
 * multiplies it and the spread takes a part away. The equipment bonuses reach the function through
 * static fields of Contains, so each case writes all three before the call.
 */
#include "combat/bullet_damage.h"

#include <gtest/gtest.h>

#include "combat/bullet_data_group.h"
#include "engine/random.h"
#include "foundation/contains.h"

namespace {

struct Equipment {
  float damage = 0.0f;
  float critRate = 0.0f;
  float critAmount = 0.0f;
};

struct DamageCase {
  const char* name;
  BulletsData bullet;
  int upgrades;
  Equipment equipment;
  float critRoll;
  float spreadDraw;  // u of [0, DamageMissRange]
  double damage;
  int unit;
  bool critical;
};

TEST(CalculateDamage, GrowsWithUpgradesAndEquipmentThenRollsTheCriticalAndTheSpread) {
  const BulletsData plain{.Damage = 100.0f, .CritChange = 0.0f, .CritAmount = 2.0f, .DamageCoefficient = 1.1f};
  BulletsData crit = plain;
  crit.CritChange = 0.2f;
  BulletsData sure = plain;
  sure.CritChange = 1.0f;
  BulletsData spread = plain;
  spread.DamageMissRange = 0.5f;
  BulletsData big = spread;
  big.Damage = 1.2f;
  big.DamageUnit = 2;
  BulletsData bigger = big;
  bigger.Damage = 2.0f;
  // Two upgrades make 100 x 1.1 x 1.1 = 121, and half more from equipment gives 181.5. The big
  // row, 1.2 at unit 2, loses half and becomes 600000 at unit 0, because 600 at unit 1 is still
  // below 1000; the bigger row can stop at 1500 at unit 1.
  const DamageCase cases[] = {
      {"upgrades", plain, 2, {}, 0.0f, 0.0f, 121.0, 0, false},
      {"no crit at chance 0, even for a roll of 0", plain, 0, {}, 0.0f, 0.0f, 100.0, 0, false},
      {"equipment damage", plain, 2, {.damage = 0.5f}, 0.0f, 0.0f, 181.5, 0, false},
      {"crit", crit, 0, {}, 0.1f, 0.0f, 200.0, 0, true},
      {"roll at the chance is no crit", crit, 0, {}, 0.2f, 0.0f, 100.0, 0, false},
      {"crit amount equipment", crit, 0, {.critAmount = 0.5f}, 0.1f, 0.0f, 300.0, 0, true},
      {"crit rate equipment doubles the chance", crit, 0, {.critRate = 1.0f}, 0.3f, 0.0f, 200.0, 0, true},
      {"a sure crit, even for a roll of 1", sure, 0, {}, 1.0f, 0.0f, 200.0, 0, true},
      {"spread takes a quarter", spread, 0, {}, 0.0f, 0.5f, 75.0, 0, false},
      {"a small mantissa is written two units lower", big, 0, {}, 0.0f, 1.0f, 600000.0, 0, false},
      {"and stops at a mantissa of 1000", bigger, 0, {}, 0.0f, 0.5f, 1500.0, 1, false},
  };
  for (const DamageCase& c : cases) {
    Contains::EquipmentPercentIncreaseDamage = c.equipment.damage;
    Contains::EquipmentPercentIncreaseCritRate = c.equipment.critRate;
    Contains::EquipmentPercentIncreaseCritAmount = c.equipment.critAmount;
    // The order matters: the critical roll is drawn first, the spread second. Both must be used up
    // even where the chance or the range is 0.
    engine::ScriptedRandom random({c.critRoll, c.spreadDraw});
    const HitDamage hit = CalculateDamage(c.bullet, c.upgrades, random);
    EXPECT_NEAR(hit.damage, c.damage, c.damage * 1e-6) << c.name;
    EXPECT_EQ(hit.damage_unit, c.unit) << c.name;
    EXPECT_EQ(hit.IsCritDamage, c.critical) << c.name;
    EXPECT_EQ(random.Remaining(), 0u) << c.name;
  }
  // These fields are static and would carry the last case's bonuses into later tests of the same
  // process.
  Contains::EquipmentPercentIncreaseDamage = 0.0f;
  Contains::EquipmentPercentIncreaseCritRate = 0.0f;
  Contains::EquipmentPercentIncreaseCritAmount = 0.0f;
}

}  // namespace
