#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

// How each plane level fires. Authored in data/weapons.json as
//   {"WeaponProperties": [{"Level": 1, "FireRate": 1.2, "NumberBullets": 1}, ...]}
// with the plane levels 1 ... 30 in order.
class WeaponData {
 public:
  struct WeaponProperty {
    int Level = 0;          // plane level
    float FireRate = 1.0f;  // s between volleys
    int NumberBullets = 1;  // bullets per muzzle per volley
  };

  WeaponData() = default;
  // A table of these rows as given, unchecked (tests build odd tables this way).
  explicit WeaponData(std::vector<WeaponProperty> rows) : WeaponProperties_(std::move(rows)) {}

  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static WeaponData FromJson(const nlohmann::json& table, std::string_view file);

  // The row of plane level level; past the last row the last, otherwise (below or in a gap) the
  // first. nullptr only for an empty table.
  const WeaponProperty* GetWeapon(int level) const;

  const std::vector<WeaponProperty>& WeaponProperties() const { return WeaponProperties_; }

 private:
  std::vector<WeaponProperty> WeaponProperties_;
};
