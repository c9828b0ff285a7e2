#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "combat/pool_enums.h"

// The bullet of one bullet level (a plane level fires the bullet of its own level).
struct BulletsData {
  PoolEnums::PoolId BulletId = PoolEnums::PoolId::Bullet_1;  // pool of the bullet's template
  int Level = 0;
  float Damage = 0.0f;  // at DamageUnit (value × 1000^unit)
  int DamageUnit = 0;
  float SpeedMoving = 0.0f;        // world units per second
  float CritChange = 0.0f;         // chance of a critical hit, 0 ... 1
  float CritAmount = 1.0f;         // damage factor of a critical hit
  float DamageMissRange = 0.0f;    // largest share a hit loses at random, 0 ... 1
  float DamageCoefficient = 1.0f;  // damage factor per upgrade of the plane level
};

// The bullet levels. Authored in data/bullets.json as
//   {"BulletsProperties": [{"BulletId": "Bullet_1", "Level": 1, "Damage": 10, "DamageUnit": 0,
//     "SpeedMoving": 12, "CritChange": 0.05, "CritAmount": 2, "DamageMissRange": 0.2,
//     "DamageCoefficient": 1.1}, ...]}
// with the levels 1 ... 30 in order, each from its own bullet pool (Bullet_1 ... Bullet_30).
class BulletDataGroup {
 public:
  BulletDataGroup() = default;
  // A table of these rows as given, unchecked (tests build odd tables this way).
  explicit BulletDataGroup(std::vector<BulletsData> rows) : BulletsProperties_(std::move(rows)) {}

  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static BulletDataGroup FromJson(const nlohmann::json& table, std::string_view file);

  // The row of bullet level level; past the last row the last, otherwise (below or in a gap) the
  // first. nullptr only for an empty table.
  const BulletsData* GetBullets(int level) const;

  const std::vector<BulletsData>& BulletsProperties() const { return BulletsProperties_; }

 private:
  std::vector<BulletsData> BulletsProperties_;
};

// True for the pools bullets come from: Bullet_1 ... Bullet_30.
bool IsBulletPool(PoolEnums::PoolId id);
