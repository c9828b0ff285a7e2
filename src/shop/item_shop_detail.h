#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The shop's and the unlock panel's gauges of each plane level: how full the speed, earning and
// damage bars are drawn. Authored in data/item_shop_detail.json as
//   {"ItemShopProperties": [{"Level": 1, "Speed": 0.35, "Earning": 0.08, "Damage": 0.08}, ...]}
// with the plane levels 1 ... 30 in order and every fill from 0 to 1.
class ItemShopDetail {
 public:
  struct ItemShopProperty {
    int Level = 0;
    float Speed = 0.0f;    // fill of the speed gauge, 0 ... 1
    float Earning = 0.0f;  // fill of the earning gauge
    float Damage = 0.0f;   // fill of the damage gauge
  };

  ItemShopDetail() = default;
  // A table of these rows as given, unchecked (tests build odd tables this way).
  explicit ItemShopDetail(std::vector<ItemShopProperty> rows) : ItemShopProperties_(std::move(rows)) {}

  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static ItemShopDetail FromJson(const nlohmann::json& table, std::string_view file);

  // The row of level; when none has it, the last row for a level above the last row's, else the
  // first. Empty gauges for an empty table.
  ItemShopProperty GetItem(int level) const;
  // The field of level's row; 0 when no row has the level.
  float GetSpeed(int level) const;
  float GetEarning(int level) const;
  float GetDamage(int level) const;

  const std::vector<ItemShopProperty>& ItemShopProperties() const { return ItemShopProperties_; }

 private:
  const ItemShopProperty* RowOfLevel(int level) const;

  std::vector<ItemShopProperty> ItemShopProperties_;
};
