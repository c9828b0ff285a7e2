/*
 * Fills a local set one table at a time and returns it whole; a load that throws leaves the caller
 * without a partial set.
 */
#include "combat/combat_tables.h"

#include "foundation/load_table.h"

CombatTables CombatTables::Load(const engine::DataFiles& files) {
  CombatTables tables;
  tables.WeaponData = LoadTable<::WeaponData>(files, WeaponsFile);
  tables.Bullets = LoadTable<BulletDataGroup>(files, BulletsFile);
  tables.Enemies = LoadTable<EnemyDataGroup>(files, EnemiesFile);
  tables.Waves = LoadTable<WaveEnemyDataGroup>(files, WavesFile);
  tables.Equipment = LoadTable<EquipmentGroupData>(files, EquipmentFile);
  return tables;
}
