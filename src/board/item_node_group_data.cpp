/*
 * Turns the parsed table of plane levels into checked records and finds a record by its level.
 * Each row fills one record, field by field, while a set of pool flags shared by the rows catches
 * a pool used twice. The first failed check throws, so a caller gets the complete table or
 * nothing.
 */
#include "board/item_node_group_data.h"

#include <nlohmann/json.hpp>

#include "foundation/table_row_reader.h"
#include "engine/format.h"
#include "foundation/game_config.h"

namespace {

constexpr float MaxLapSeconds = 3600.0f;
constexpr int MaxExp = 1000000;
constexpr float MaxItemCoefficient = 10.0f;

// taken is indexed by the pool's enum value, so it needs PoolEnums::Count entries and must be the
// same vector for the whole table. A flag is set only once the pool has passed the checks.
PoolEnums::PoolId ReadPlanePool(const TableRowReader& row, std::vector<bool>& taken) {
  constexpr std::string_view field = "ItemPoolId";
  const std::string name = row.Text(field);
  const auto pool = PoolEnums::FindByName(name);
  if (!pool) throw row.Error(field, engine::Format("is \"{0}\", which names no pool", name));
  if (!PoolEnums::IsPlanePool(*pool)) {
    throw row.Error(field,
                    engine::Format("is \"{0}\", must be a plane pool (BaseItemGrid or Item_1 ... Item_30)", name));
  }
  // A plane goes back to the pool it came from; two levels sharing one would swap their looks.
  const auto index = static_cast<std::size_t>(*pool);
  if (taken[index]) throw row.Error(field, engine::Format("is \"{0}\", which an earlier level already uses", name));
  taken[index] = true;
  return *pool;
}

ItemNodeData ReadItemNode(const TableRowReader& row, std::vector<bool>& takenPools) {
  ItemNodeData data;
  data.ItemPoolId = ReadPlanePool(row, takenPools);
  // Levels are looked up by value but the shop and the merges walk 1 ... 30, so the rows must be them.
  data.Level = row.RowNumber("Level");
  data.PerCircleTime = row.PositiveFloat("PerCircleTime", MaxLapSeconds);
  row.Amount("ProfitPerSec", "ProfitPerSecUnit", false, data.ProfitPerSec, data.ProfitPerSecUnit);
  data.Exp = row.Int("Exp", 0, MaxExp);
  row.Amount("Prices", "PricesUnit", true, data.Prices, data.PricesUnit);
  row.Amount("PricesUpgrade", "PricesUnitUpgrade", true, data.PricesUpgrade, data.PricesUnitUpgrade);
  // Below 1 a price would fall with every purchase, or an upgrade would lower the earnings.
  data.PricesCoefficient = row.Float("PricesCoefficient", 1.0f, MaxItemCoefficient);
  data.PriceUpgradeCoefficient = row.Float("PriceUpgradeCoefficient", 1.0f, MaxItemCoefficient);
  data.ProfitPerUpgradeCoefficient = row.Float("ProfitPerUpgradeCoefficient", 1.0f, MaxItemCoefficient);
  data.BuyFromLevel = row.Int("BuyFromLevel", 1, GameConfig::TotalItem);
  return data;
}

}  // namespace

ItemNodeGroupData ItemNodeGroupData::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<ItemNodeData> records;
  std::vector<bool> takenPools(PoolEnums::Count, false);
  ForEachRow(table, "ItemNodeDatas", file,
             [&](const TableRowReader& row) { records.push_back(ReadItemNode(row, takenPools)); });
  // The row checks cannot notice a table that stops early: 29 good rows pass them and are stopped
  // here.
  if (records.size() != static_cast<std::size_t>(GameConfig::TotalItem)) {
    throw DataError(file, engine::Format("needs one row per plane level 1 ... {0}, has {1} rows", GameConfig::TotalItem,
                                         records.size()));
  }
  return ItemNodeGroupData(std::move(records));
}

// The pointer leads into this table's vector and dangles once the table is destroyed or assigned
// over. Levels 0 and 31 both give the first record, so a caller that must notice a miss has to
// compare the record's Level with the one it asked for.
const ItemNodeData* ItemNodeGroupData::GetDataItemWithLevel(int level) const {
  for (const ItemNodeData& data : ItemNodeDatas_) {
    if (data.Level == level) return &data;
  }
  return ItemNodeDatas_.empty() ? nullptr : &ItemNodeDatas_.front();
}
