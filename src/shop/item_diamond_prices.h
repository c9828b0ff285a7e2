#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// What a plane costs in diamonds in the shop, where the two highest unlocked levels sell for
// diamonds only. Authored in data/item_diamond_prices.json as
//   {"Prices": [{"Level": 1, "Price": 5}, ...]}
// with every plane level 1 ... 30 in order, since any of them can become one of the two.
class ItemDiamondPrices {
 public:
  struct ItemDiamondPrice {
    int Level = 0;
    int Price = 0;  // diamonds, at least 1
  };

  ItemDiamondPrices() = default;
  // A table of these rows as given, unchecked.
  explicit ItemDiamondPrices(std::vector<ItemDiamondPrice> rows) : Prices_(std::move(rows)) {}

  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static ItemDiamondPrices FromJson(const nlohmann::json& table, std::string_view file);

  // The diamond price of level; -1 when no row has it (the shop then does not sell the level).
  int GetPrice(int level) const;

  const std::vector<ItemDiamondPrice>& Prices() const { return Prices_; }

 private:
  std::vector<ItemDiamondPrice> Prices_;
};
