#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {
class DataFiles;
}

// A pack of the diamond shop: what it grants and what its row says.
struct DiamondPackData {
  int Value = 0;                       // diamonds granted
  std::string DescriptionSalePercent;  // the badge's text key; empty: no badge
  std::string PriceOffline;            // the text key of the caption shown in place of a price
};

// The diamond shop's packs. Authored in data/diamond_shop.json as
//   {"_FreePack": {"Value": 5, "DescriptionSalePercent": "", "PriceOffline": "Text_label_free"}}
// Both texts are language keys, so that the row speaks the player's language; an empty or absent
// badge key means no badge.
struct DiamondShopTables {
  static constexpr std::string_view File = "diamond_shop.json";
  static constexpr int MaxValue = 1000;  // diamonds a pack may grant

  DiamondPackData FreePack;  // granted after a watched video

  static DiamondShopTables Load(const engine::DataFiles& files);
  // Reads and checks the table; throws DataError naming the file and field of a bad value.
  static DiamondShopTables FromJson(const nlohmann::json& table, std::string_view file);
};
