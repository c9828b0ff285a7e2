#include "combat/combat_tables.h"

#include <nlohmann/json.hpp>

#include "engine/data_files.h"

namespace {

template <typename Table>
Table LoadTable(const engine::DataFiles& files, std::string_view file) {
  return Table::FromJson(files.ReadJson(file), file);
}

}  // namespace

CombatTables CombatTables::Load(const engine::DataFiles& files) {
  CombatTables tables;
  tables.WeaponData = LoadTable<::WeaponData>(files, WeaponsFile);
  tables.Bullets = LoadTable<BulletDataGroup>(files, BulletsFile);
  tables.Enemies = LoadTable<EnemyDataGroup>(files, EnemiesFile);
  tables.Waves = LoadTable<WaveEnemyDataGroup>(files, WavesFile);
  tables.Equipment = LoadTable<EquipmentGroupData>(files, EquipmentFile);
  return tables;
}
