/*
 * Turns the parsed enemy table into checked rows and looks a row up by its pool. FromJson hands
 * each JSON row to ReadEnemy, which resolves the template name to a pool and marks that pool in a
 * flag list shared by the whole read. The same flags then show whether a pool the waves spawn from
 * was left without a row. A failed check throws, so a caller gets a complete table or none.
 */
#include "combat/enemy_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/format.h"
#include "foundation/table_row_reader.h"

namespace {

using PoolId = PoolEnums::PoolId;

constexpr float MaxEnemySpeed = 20.0f;  // world units per second: the whole field in one second
constexpr float MaxEnemyCoefficient = 1000.0f;

// The cast relies on EnemyKey being in EnemyId order: "Virus" stands at index 2, which is
// EnemyId::Virus. None has no key, so a row cannot name it.
EnemyEnums::EnemyId ReadKind(const TableRowReader& row) {
  return static_cast<EnemyEnums::EnemyId>(row.OneOf("EnemyId", EnemyEnums::EnemyKey));
}

// Needs taken to hold one flag per pool id and to be the same list for the whole table, since it
// is what reveals a repeated template.
EnemyDataGroup::EnemyProperty ReadEnemy(const TableRowReader& row, std::vector<bool>& taken) {
  EnemyDataGroup::EnemyProperty property;
  constexpr std::string_view field = "Template";
  const std::string name = row.Text(field);
  const auto pool = PoolEnums::FindByName(name);
  // An unknown name and a known pool that holds no enemies, such as FxTrapExplode, both leave kind
  // empty and get the same error.
  const auto kind = pool ? EnemyEnums::KindOfPool(*pool) : std::nullopt;
  if (!kind) throw row.Error(field, engine::Format("is \"{0}\", which names no enemy pool", name));
  const auto index = static_cast<std::size_t>(*pool);
  if (taken[index]) throw row.Error(field, engine::Format("is \"{0}\", which an earlier row already describes", name));
  taken[index] = true;
  property.Template = *pool;

  EnemyData& data = property.Data;
  data.EnemyId = ReadKind(row);
  // The manager counts kills by kind and returns an enemy to the pool of its kind.
  if (data.EnemyId != *kind) {
    throw row.Error("EnemyId", engine::Format("is \"{0}\", but pool {1} holds {2} enemies",
                                              EnemyEnums::EnemyKey[static_cast<std::size_t>(data.EnemyId)], name,
                                              EnemyEnums::EnemyKey[static_cast<std::size_t>(*kind)]));
  }
  row.Amount("GoldDrop", "GoldDropUnit", false, data.GoldDrop, data.GoldDropUnit);
  row.Amount("Hp", "HpUnit", true, data.Hp, data.HpUnit);
  data.SpeedMoving = row.PositiveFloat("SpeedMoving", MaxEnemySpeed);
  data.HpCoefficient = row.PositiveFloat("HpCoefficient", MaxEnemyCoefficient);
  // Takes 0 as its lower bound where the two fields above ask for a positive value: a template may
  // have coins that do not grow, but not zero speed or hit points.
  data.GoldCoefficient = row.Float("GoldCoefficient", 0.0f, MaxEnemyCoefficient);
  return property;
}

}  // namespace

// The catch-all Enemy is included because KindOfPool counts it as a virus.
std::vector<PoolId> EnemyDataGroup::SpawnedPools() {
  std::vector<PoolId> pools;
  for (int id = 0; id < static_cast<int>(PoolEnums::Count); ++id) {
    const auto pool = static_cast<PoolId>(id);
    // Boss_3 has a template id but no spawn maps to it.
    if (EnemyEnums::KindOfPool(pool) && pool != PoolId::Boss_3) pools.push_back(pool);
  }
  return pools;
}

EnemyDataGroup EnemyDataGroup::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<EnemyProperty> rows;
  std::vector<bool> taken(PoolEnums::Count, false);
  ForEachRow(table, "EnemyProperties", file, [&](const TableRowReader& row) { rows.push_back(ReadEnemy(row, taken)); });
  // Runs after the last row, when the flags are final. A row for Boss_3 is accepted but not
  // demanded, as SpawnedPools leaves it out.
  for (const PoolId pool : SpawnedPools()) {
    if (!taken[static_cast<std::size_t>(pool)]) {
      throw DataError(file,
                      engine::Format("has no row for template {0}, which the waves spawn", PoolEnums::GetName(pool)));
    }
  }
  return EnemyDataGroup(std::move(rows));
}

// The pointer leads into this group's own vector, so it must not outlive the group. In an
// unchecked table with repeated templates the first row wins.
const EnemyData* EnemyDataGroup::GetData(PoolId pool) const {
  const auto row = std::find_if(EnemyProperties_.begin(), EnemyProperties_.end(),
                                [pool](const EnemyProperty& property) { return property.Template == pool; });
  return row == EnemyProperties_.end() ? nullptr : &row->Data;
}
