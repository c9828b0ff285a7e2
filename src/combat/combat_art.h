#pragma once

#include <string>

#include "combat/pool_enums.h"

namespace engine {
class ArtCache;
}

// The art names of the combat pictures.
struct CombatArt {
  static constexpr const char* MuzzleFlash = "fx_muzzle";
  static constexpr const char* HitSpark = "fx_hit";
  static constexpr const char* VirusBurst = "fx_virus_burst";
  static constexpr const char* RocketBlast = "fx_rocket_blast";
};

// Registers every combat picture: one per enemy template (eight viruses, three rocks, fourteen
// traps, the two bosses the waves spawn and the catch-all virus), one bullet per level 1 ... 30, and the CombatArt
// effects.
void RegisterCombatArt(engine::ArtCache& art);

// The picture of the enemy template kept in pool ("enemy_Enemy_3", "enemy_Boss_1").
std::string EnemyArtName(PoolEnums::PoolId pool);
// The picture of the bullet of level ("bullet_07").
std::string BulletArtName(int level);
