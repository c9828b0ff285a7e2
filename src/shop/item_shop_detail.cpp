/*
 * Reads the speed, earning and damage the shop shows for each plane level, each from 0 to 1, and
 * looks them up by level. All lookups go through RowOfLevel and differ in how they treat a level
 * without a row: GetItem falls back to a row at the table's end or start, while the single-value
 * getters return 0.
 */
#include "shop/item_shop_detail.h"

#include <nlohmann/json.hpp>

#include "foundation/table_row_reader.h"

ItemShopDetail ItemShopDetail::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<ItemShopProperty> rows;
  ForEachRow(table, "ItemShopProperties", file, [&rows](const TableRowReader& row) {
    rows.push_back({.Level = row.RowNumber("Level"),
                    .Speed = row.Float("Speed", 0.0f, 1.0f),
                    .Earning = row.Float("Earning", 0.0f, 1.0f),
                    .Damage = row.Float("Damage", 0.0f, 1.0f)});
  });
  return ItemShopDetail(std::move(rows));
}

const ItemShopDetail::ItemShopProperty* ItemShopDetail::RowOfLevel(int level) const {
  for (const ItemShopProperty& row : ItemShopProperties_) {
    if (row.Level == level) return &row;
  }
  return nullptr;
}

ItemShopDetail::ItemShopProperty ItemShopDetail::GetItem(int level) const {
  if (const ItemShopProperty* row = RowOfLevel(level)) return *row;
  if (ItemShopProperties_.empty()) return {};
  // With rows 1 to 30, level 31 gets row 30 and level 0 gets row 1. This relies on the last row
  // having the highest level.
  return level > ItemShopProperties_.back().Level ? ItemShopProperties_.back() : ItemShopProperties_.front();
}

float ItemShopDetail::GetSpeed(int level) const {
  const ItemShopProperty* row = RowOfLevel(level);
  return row != nullptr ? row->Speed : 0.0f;
}

float ItemShopDetail::GetEarning(int level) const {
  const ItemShopProperty* row = RowOfLevel(level);
  return row != nullptr ? row->Earning : 0.0f;
}

float ItemShopDetail::GetDamage(int level) const {
  const ItemShopProperty* row = RowOfLevel(level);
  return row != nullptr ? row->Damage : 0.0f;
}
