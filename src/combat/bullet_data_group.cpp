#include "combat/bullet_data_group.h"

#include <nlohmann/json.hpp>

#include "combat/level_lookup.h"
#include "engine/format.h"
#include "foundation/game_config.h"
#include "foundation/table_row_reader.h"

namespace {

using PoolId = PoolEnums::PoolId;

constexpr float MaxBulletSpeed = 200.0f;  // world units per second; the field is about 20 high
constexpr float MaxCritAmount = 100.0f;
constexpr float MaxBulletCoefficient = 10.0f;

PoolId ReadBulletPool(const TableRowReader& row, std::vector<bool>& taken) {
  constexpr std::string_view field = "BulletId";
  const std::string name = row.Text(field);
  const auto pool = PoolEnums::FindByName(name);
  if (!pool || !IsBulletPool(*pool)) {
    throw row.Error(field, engine::Format("is \"{0}\", must be a bullet pool (Bullet_1 ... Bullet_30)", name));
  }
  // Each template carries its own row, so two levels in one pool would fire each other's bullets.
  const auto index = static_cast<std::size_t>(*pool);
  if (taken[index]) throw row.Error(field, engine::Format("is \"{0}\", which an earlier level already uses", name));
  taken[index] = true;
  return *pool;
}

BulletsData ReadBullets(const TableRowReader& row, std::vector<bool>& takenPools) {
  BulletsData data;
  data.BulletId = ReadBulletPool(row, takenPools);
  data.Level = row.RowNumber("Level");
  row.Amount("Damage", "DamageUnit", true, data.Damage, data.DamageUnit);
  data.SpeedMoving = row.PositiveFloat("SpeedMoving", MaxBulletSpeed);
  data.CritChange = row.Float("CritChange", 0.0f, 1.0f);
  // A critical hit that weakened the shot would read as a bug on screen.
  data.CritAmount = row.Float("CritAmount", 1.0f, MaxCritAmount);
  // 1 would let a hit lose all of its damage.
  data.DamageMissRange = row.Float("DamageMissRange", 0.0f, 0.9f);
  data.DamageCoefficient = row.Float("DamageCoefficient", 1.0f, MaxBulletCoefficient);
  return data;
}

}  // namespace

bool IsBulletPool(PoolId id) {
  const int value = static_cast<int>(id);
  return id == PoolId::Bullet_1 ||
         (value >= static_cast<int>(PoolId::Bullet_2) && value <= static_cast<int>(PoolId::Bullet_30));
}

BulletDataGroup BulletDataGroup::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<BulletsData> rows;
  std::vector<bool> takenPools(PoolEnums::Count, false);
  ForEachRow(table, "BulletsProperties", file,
             [&](const TableRowReader& row) { rows.push_back(ReadBullets(row, takenPools)); });
  if (rows.size() != static_cast<std::size_t>(GameConfig::TotalItem)) {
    throw DataError(file, "needs one row per bullet level 1 ... 30");
  }
  return BulletDataGroup(std::move(rows));
}

const BulletsData* BulletDataGroup::GetBullets(int level) const {
  return FindRowOrNearest(BulletsProperties_, level, [](const BulletsData& row) { return row.Level; });
}
