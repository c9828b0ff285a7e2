/*
 * Checks the combat tables from two sides: the rows in the shipped data folder, and small tables
 * built in the tests themselves. The shipped tables are loaded once and shared by the tests that
 * read them, so they are handed out as const. Those tests assert relations between rows, such as
 * how much harder the next plane hits, while the hand-built tables pin down row lookup and group
 * sizes. The loader test starts from valid rows, breaks one field per case and looks for the file,
 * row and field in the error text.
 */
#include "combat/combat_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "board/table_test_support.h"
#include "combat/enemy_manager.h"
#include "engine/data_files.h"
#include "foundation/game_config.h"
#include "support/data_folder.h"

namespace {

const CombatTables& Shipped() {
  // A function-local static is built on the first call, so the files are read inside the test that
  // first needs them. If loading throws, the static stays unbuilt and the next call tries again.
  static const CombatTables tables = CombatTables::Load(engine::DataFiles(engine::test_support::ShippedDataFolder()));
  return tables;
}

// A unit step is a factor of 1000, so 1.5 at unit 2 is 1,500,000. Damage of different units can
// only be compared after this.
double Amount(double value, int unit) { return value * std::pow(1000.0, unit); }

TEST(ShippedCombatTables, EveryPlaneLevelFiresItsOwnBulletAndStrongerPlanesHitHarder) {
  const CombatTables& tables = Shipped();
  double lastPerSecond = 0.0;
  for (int level = 1; level <= GameConfig::TotalItem; ++level) {
    const WeaponData::WeaponProperty* weapon = tables.WeaponData.GetWeapon(level);
    const BulletsData* bullet = tables.Bullets.GetBullets(level);
    // Both rows are dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(weapon->Level, level);
    EXPECT_EQ(bullet->Level, level);
    EXPECT_EQ(PoolEnums::GetName(bullet->BulletId), "Bullet_" + std::to_string(level));
    // Damage per bullet times bullets per shot, divided by FireRate, which therefore counts as the
    // time between shots: 4 damage, 2 bullets and a FireRate of 0.5 give 16.
    const double perSecond = Amount(bullet->Damage, bullet->DamageUnit) * weapon->NumberBullets / weapon->FireRate;
    // A merge replaces two planes by one, so one plane of the next level must out-shoot two.
    EXPECT_GT(perSecond, 2.0 * lastPerSecond) << "level " << level;
    lastPerSecond = perSecond;
  }
}

TEST(ShippedCombatTables, WavesSpawnEveryKindAndEveryTemplateHasARow) {
  const CombatTables& tables = Shipped();
  for (const PoolEnums::PoolId pool : EnemyDataGroup::SpawnedPools()) {
    const EnemyData* row = tables.Enemies.GetData(pool);
    ASSERT_NE(row, nullptr) << PoolEnums::GetName(pool);
    // The result of KindOfPool is dereferenced unchecked, so SpawnedPools may list only pools that
    // have a kind.
    EXPECT_EQ(row->EnemyId, *EnemyEnums::KindOfPool(pool));
  }
  std::set<EnemyEnums::EnemyId> kinds;
  for (const WaveEnemyData& level : tables.Waves.Levels()) {
    for (const WaveProperty& wave : level.wave_properties) kinds.insert(wave.EnemyId);
  }
  // The set drops repeats, so its size is the number of distinct kinds; four is the whole list the
  // wave loader accepts.
  EXPECT_EQ(kinds.size(), 4u);
  // Rounds grow: the first round is short, later ones bring more enemies.
  int first = 0;
  int tenth = 0;
  for (const WaveEnemyData& level : tables.Waves.Levels()) {
    first += level.GetTotalEnemy(1);
    tenth += level.GetTotalEnemy(10);
  }
  EXPECT_LT(first, 30);
  EXPECT_GT(tenth, 5 * first);
  // ...but stop growing: a lost wave sends the player back a round, so it costs two whole rounds
  // before the next best wave, and a late round that spawns for longer than 3 minutes makes that a
  // long stretch with nothing new.
  int late = 0;
  // By round 10000 a growing group of at least one enemy has long reached its cap of 100, so this
  // sum holds for later rounds too.
  for (const WaveEnemyData& level : tables.Waves.Levels()) late += level.GetTotalEnemy(10000);
  // Enemies times the interval is the spawning time in seconds; at half a second each, 180 seconds
  // leave room for 360 enemies.
  EXPECT_LE(static_cast<float>(late) * EnemyManager::SpawnInterval, 180.0f) << late << " enemies in a late round";
}

TEST(LevelTables, ALevelPastTheLastRowTakesTheLastAndAnyOtherMissTakesTheFirst) {
  // The gaps at 1, 3 and 5 let a lookup miss below and between the rows, not only past the end.
  const WeaponData weapons(
      {{.Level = 2, .FireRate = 2.0f}, {.Level = 4, .FireRate = 4.0f}, {.Level = 6, .FireRate = 6.0f}});
  const WaveEnemyDataGroup waves({{.WaveLevel = 1}, {.WaveLevel = 2}, {.WaveLevel = 3}});
  WaveEnemyData level;
  level.wave_properties = {{.WaveIndex = 1}, {.WaveIndex = 2}};
  struct Case {
    int key;
    float fireRate;  // of the weapon row found
  };
  // 4 is an exact hit and 7 takes the last row, level 6. 1, 3 and -5 fall back to the first row,
  // so a key in a gap does not get its nearest neighbour's row by rule.
  for (const Case& c : {Case{4, 4.0f}, Case{7, 6.0f}, Case{1, 2.0f}, Case{3, 2.0f}, Case{-5, 2.0f}}) {
    EXPECT_EQ(weapons.GetWeapon(c.key)->FireRate, c.fireRate) << c.key;
  }
  EXPECT_EQ(waves.GetData(9)->WaveLevel, 3);
  // The final row itself answers false: the question is whether a level lies beyond the table.
  // IsLastWave below is asked the same way, with index 3 of two waves.
  EXPECT_FALSE(waves.IsLastedLevel(3));
  EXPECT_TRUE(waves.IsLastedLevel(4));
  EXPECT_EQ(level.GetWave(5)->WaveIndex, 2);
  EXPECT_EQ(level.GetWave(0)->WaveIndex, 1);
  EXPECT_TRUE(level.IsLastWave(3));
  // Without rows there is no first or last to fall back on, so callers must be ready for null.
  EXPECT_EQ(WeaponData().GetWeapon(1), nullptr);
}

TEST(WaveProperty, AGrowingGroupIsItsAmountTimesTheRoundUpToAHundred) {
  const WaveProperty growing{.EnemyAmount = 5, .IsIncreaseEachLevelRound = true};
  const WaveProperty fixed{.EnemyAmount = 5, .IsIncreaseEachLevelRound = false};
  EXPECT_EQ(growing.GroupSize(1), 5);
  EXPECT_EQ(growing.GroupSize(2), 10);
  EXPECT_EQ(growing.GroupSize(3), 15);
  // 5 x 20 = 100 meets the cap exactly and 5 x 21 = 105 is cut to it, so both sides of the limit
  // are covered.
  EXPECT_EQ(growing.GroupSize(20), 100);
  EXPECT_EQ(growing.GroupSize(21), 100);
  EXPECT_EQ(fixed.GroupSize(7), 5);
  WaveEnemyData level;
  level.wave_properties = {growing, fixed};
  // 5 x 3 = 15 from the growing group plus the fixed 5.
  EXPECT_EQ(level.GetTotalEnemy(3), 20);
}

TEST(CombatTableLoaders, NameTheFileRowAndFieldOfABadValue) {
  const nlohmann::json bullet = {
      {"BulletId", "Bullet_1"},  {"Level", 1},        {"Damage", 4},     {"DamageUnit", 0},
      {"SpeedMoving", 10},       {"CritChange", 0.1}, {"CritAmount", 2}, {"DamageMissRange", 0.2},
      {"DamageCoefficient", 1.1}};
  const nlohmann::json enemy = {
      {"Template", "Enemy_1"}, {"EnemyId", "Virus"}, {"GoldDrop", 3},      {"GoldDropUnit", 0},   {"Hp", 8},
      {"HpUnit", 0},           {"SpeedMoving", 1},   {"HpCoefficient", 1}, {"GoldCoefficient", 1}};
  const nlohmann::json wave = {
      {"WaveIndex", 1}, {"EnemyId", "Virus"}, {"EnemyAmount", 3}, {"IsIncreaseEachLevelRound", true}};
  struct Case {
    const char* file;
    const char* field;
    nlohmann::json value;
    const char* message;
  };
  // A value of the right type can still fail: Rock is a real kind but clashes with the row's
  // Template Enemy_1, and 101 lies above the group cap of 100.
  const Case cases[] = {
      {"bullets.json", "BulletId", "Item_1", "field \"BulletId\": is \"Item_1\", must be a bullet pool"},
      {"bullets.json", "CritAmount", 0.5, "field \"CritAmount\""},
      {"bullets.json", "DamageMissRange", 1.0, "field \"DamageMissRange\""},
      {"enemies.json", "Template", "Bullet_1", "is \"Bullet_1\", which names no enemy pool"},
      {"enemies.json", "EnemyId", "Rock", "but pool Enemy_1 holds Virus enemies"},
      {"waves.json", "EnemyId", "None", "must be one of Rock, Boss, Virus, Trap"},
      {"waves.json", "EnemyAmount", 101, "field \"wave_properties[0].EnemyAmount\""},
      {"waves.json", "IsIncreaseEachLevelRound", 1, "must be true or false"},
  };
  for (const Case& c : cases) {
    std::string message;
    // The file name picks both the valid row and the loader, and a name other than the two
    // compared falls through to waves, so a further table needs a branch of its own.
    if (std::string(c.file) == "bullets.json") {
      nlohmann::json row = bullet;
      row[c.field] = c.value;
      // nlohmann turns a braced list of pairs that start with a string into an object and other
      // lists into arrays, so this is one key holding an array of one row.
      message = LoadMessage<BulletDataGroup>({{"BulletsProperties", {row}}}, c.file);
    } else if (std::string(c.file) == "enemies.json") {
      nlohmann::json row = enemy;
      row[c.field] = c.value;
      message = LoadMessage<EnemyDataGroup>({{"EnemyProperties", {row}}}, c.file);
    } else {
      nlohmann::json item = wave;
      item[c.field] = c.value;
      nlohmann::json level = {{"WaveLevel", 1}, {"MaxEnemyOnScreen", 3}, {"wave_properties", {item}}};
      message = LoadMessage<WaveEnemyDataGroup>({{"WaveEnemyData", {level}}}, c.file);
    }
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.field << ": " << message;
  }
  // A complete enemy table names the first template it lacks.
  EXPECT_NE(
      LoadMessage<EnemyDataGroup>({{"EnemyProperties", {enemy}}}, "enemies.json").find("no row for template Enemy"),
      std::string::npos);
}

}  // namespace
