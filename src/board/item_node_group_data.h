#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "board/item_node_data.h"

// The plane levels, one record per level. Authored in data/item_nodes.json as
//   {"ItemNodeDatas": [{"ItemPoolId": "Item_1", "Level": 1, "PerCircleTime": 3.0, "ProfitPerSec": 1,
//     "ProfitPerSecUnit": 0, "Exp": 1, "Prices": 30, "PricesUnit": 0, "PricesUpgrade": 150,
//     "PricesUnitUpgrade": 0, "PricesCoefficient": 1.15, "PriceUpgradeCoefficient": 1.25,
//     "ProfitPerUpgradeCoefficient": 1.1, "BuyFromLevel": 1}, ...]}
// with exactly the levels 1 ... 30 in order, each from its own plane pool.
class ItemNodeGroupData {
 public:
  ItemNodeGroupData() = default;
  // A table of these records as given, unchecked (tests build odd tables this way).
  explicit ItemNodeGroupData(std::vector<ItemNodeData> records) : ItemNodeDatas_(std::move(records)) {}

  // Reads and checks the table. file names the source in error messages.
  // Throws DataError naming the file, row and field of the first bad value.
  static ItemNodeGroupData FromJson(const nlohmann::json& table, std::string_view file);

  // The first record of level; when none matches, the first record (level 1's data); none (nullptr)
  // for an empty table.
  const ItemNodeData* GetDataItemWithLevel(int level) const;

  const std::vector<ItemNodeData>& ItemNodeDatas() const { return ItemNodeDatas_; }

 private:
  std::vector<ItemNodeData> ItemNodeDatas_;
};
