/*
 * Loads the firing table of the plane levels, checking each row's ranges and then the row count,
 * and finds the row for a level.
 */
#include "combat/weapon_data.h"

#include <nlohmann/json.hpp>

#include "combat/level_lookup.h"
#include "foundation/game_config.h"
#include "foundation/table_row_reader.h"

namespace {

// A volley faster than a frame or slower than a minute is a typing slip.
constexpr float ShortestFireRate = 0.05f;
constexpr float LongestFireRate = 60.0f;
constexpr int MaxBulletsPerMuzzle = 12;

}  // namespace

WeaponData WeaponData::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<WeaponProperty> rows;
  ForEachRow(table, "WeaponProperties", file, [&rows](const TableRowReader& row) {
    WeaponProperty property;
    property.Level = row.RowNumber("Level");
    property.FireRate = row.Float("FireRate", ShortestFireRate, LongestFireRate);
    property.NumberBullets = row.Int("NumberBullets", 1, MaxBulletsPerMuzzle);
    rows.push_back(property);
  });
  // Checked after the rows themselves, so a bad value is reported before a wrong count. The
  // message spells out 30 and has to be kept in step with TotalItem.
  if (rows.size() != static_cast<std::size_t>(GameConfig::TotalItem)) {
    throw DataError(file, "needs one row per plane level 1 ... 30");
  }
  return WeaponData(std::move(rows));
}

const WeaponData::WeaponProperty* WeaponData::GetWeapon(int level) const {
  // The result points into this table's own rows, and WeaponBehaviour::Init keeps such a pointer,
  // so the table must outlive the weapons using it.
  return FindRowOrNearest(WeaponProperties_, level, [](const WeaponProperty& row) { return row.Level; });
}
