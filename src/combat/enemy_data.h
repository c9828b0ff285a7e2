#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "combat/enemy_enums.h"
#include "combat/pool_enums.h"

// The balance of one enemy template. Hit points and coins grow with the round the enemy is
// spawned for: Hp × HpCoefficient × its round level, at HpUnit (the same for the coins).
struct EnemyData {
  EnemyEnums::EnemyId EnemyId = EnemyEnums::EnemyId::Virus;
  float GoldDrop = 0.0f;  // at GoldDropUnit
  int GoldDropUnit = 0;
  float Hp = 0.0f;  // at HpUnit
  int HpUnit = 0;
  float SpeedMoving = 1.0f;  // world units per second, the fastest an enemy of the template moves
  float HpCoefficient = 1.0f;
  float GoldCoefficient = 1.0f;
};

// The enemy templates, one row per enemy pool. Authored in data/enemies.json as
//   {"EnemyProperties": [{"Template": "Enemy_1", "EnemyId": "Virus", "GoldDrop": 4, "GoldDropUnit": 0,
//     "Hp": 12, "HpUnit": 0, "SpeedMoving": 1.2, "HpCoefficient": 1, "GoldCoefficient": 1}, ...]}
// Every pool a wave can spawn from has a row, of the kind its pool belongs to.
class EnemyDataGroup {
 public:
  struct EnemyProperty {
    PoolEnums::PoolId Template = PoolEnums::PoolId::Enemy;
    EnemyData Data;
  };

  EnemyDataGroup() = default;
  // A table of these rows as given, unchecked (tests build odd tables this way).
  explicit EnemyDataGroup(std::vector<EnemyProperty> rows) : EnemyProperties_(std::move(rows)) {}

  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static EnemyDataGroup FromJson(const nlohmann::json& table, std::string_view file);

  // The row of the template kept in pool, or nullptr when the table has none.
  const EnemyData* GetData(PoolEnums::PoolId pool) const;

  const std::vector<EnemyProperty>& EnemyProperties() const { return EnemyProperties_; }

  // Every pool the waves spawn from (each kind's templates and the catch-all Enemy), in pool order.
  static std::vector<PoolEnums::PoolId> SpawnedPools();

 private:
  std::vector<EnemyProperty> EnemyProperties_;
};
