#pragma once

namespace engine {
class Random;
}
struct BulletsData;

// The damage of one hit as an amount (value × 1000^unit) and whether it was critical.
struct HitDamage {
  double damage = 0.0;
  int damage_unit = 0;
  bool IsCritDamage = false;
};

// The damage a bullet of row `bullet` deals, fired by a plane level upgraded level_weapon times:
// the base damage grown by DamageCoefficient per upgrade, raised by the equipment damage percent,
// then a critical roll (the row's chance raised by the equipment crit-rate percent; a critical hit
// multiplies by CritAmount raised by the crit-amount percent), then the random spread. Draws two
// numbers from random: the critical roll, then the spread.
HitDamage CalculateDamage(const BulletsData& bullet, int level_weapon, engine::Random& random);

// The random spread: takes off a share m drawn from [0, DamageMissRange) and writes a mantissa below
// 1000 in the unit below (down to unit 0), so that the hit number keeps its digits.
void GetRealDamage(const BulletsData& bullet, engine::Random& random, double& damage, int& unit);
