#pragma once

#include <string_view>

#include "combat/bullet_data_group.h"
#include "combat/enemy_data.h"
#include "combat/wave_enemy_data_group.h"
#include "combat/weapon_data.h"
#include "shop/equipment_group_data.h"

namespace engine {
class DataFiles;
}

// The combat tables, loaded once at start and read-only afterwards; GameData keeps references into
// one instance. The equipment abilities are here too, as their effects are read by the earnings and
// the bullets.
struct CombatTables {
  static constexpr std::string_view WeaponsFile = "weapons.json";
  static constexpr std::string_view BulletsFile = "bullets.json";
  static constexpr std::string_view EnemiesFile = "enemies.json";
  static constexpr std::string_view WavesFile = "waves.json";
  static constexpr std::string_view EquipmentFile = "equipment.json";

  ::WeaponData WeaponData;       // fire cadence per plane level
  BulletDataGroup Bullets;       // bullet per plane level
  EnemyDataGroup Enemies;        // enemy templates
  WaveEnemyDataGroup Waves;      // levels and sub-waves of a round
  EquipmentGroupData Equipment;  // equipment abilities

  // Reads and checks every table from the data folder. Throws engine::DataFileError when a file is
  // missing or not JSON, DataError naming the file, row and field of the first bad value.
  static CombatTables Load(const engine::DataFiles& files);
};
