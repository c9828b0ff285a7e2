/*
 * Reads the diamond prices from JSON, insists on as many rows as there are plane levels, and finds
 * a price by searching for its level.
 */
#include "shop/item_diamond_prices.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/format.h"
#include "foundation/game_config.h"
#include "foundation/table_row_reader.h"

ItemDiamondPrices ItemDiamondPrices::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<ItemDiamondPrice> rows;
  ForEachRow(table, "Prices", file, [&rows](const TableRowReader& row) {
    rows.push_back({.Level = row.RowNumber("Level"), .Price = row.Int("Price", 1, std::numeric_limits<int>::max())});
  });
  // Rows that are each valid can still stop short of the last level; only the count shows that.
  if (static_cast<int>(rows.size()) != GameConfig::TotalItem) {
    throw DataError(file, engine::Format("has {0} prices, must have one for each of the {1} plane levels",
                                         static_cast<int>(rows.size()), GameConfig::TotalItem));
  }
  return ItemDiamondPrices(std::move(rows));
}

int ItemDiamondPrices::GetPrice(int level) const {
  for (const ItemDiamondPrice& row : Prices_) {
    if (row.Level == level) return row.Price;
  }
  // Cannot be mistaken for a price, since FromJson accepts none below 1.
  return -1;
}
