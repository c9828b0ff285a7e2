#pragma once

#include <string_view>

#include "shop/item_diamond_prices.h"
#include "shop/item_shop_detail.h"

namespace engine {
class DataFiles;
}

// The shop's own tables, loaded once at start and read-only afterwards; GameData and the shop keep
// references into one instance. The unlock panel reads the gauges too.
struct ShopTables {
  static constexpr std::string_view ItemShopDetailFile = "item_shop_detail.json";
  static constexpr std::string_view ItemDiamondPricesFile = "item_diamond_prices.json";

  ::ItemShopDetail ItemShopDetail;        // gauges per plane level
  ::ItemDiamondPrices ItemDiamondPrices;  // diamond prices per plane level

  // Reads and checks both tables. Throws engine::DataFileError when a file is missing or not JSON,
  // DataError naming the file, row and field of the first bad value.
  static ShopTables Load(const engine::DataFiles& files);
};
