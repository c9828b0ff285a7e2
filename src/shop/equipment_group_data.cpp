/*
 * Reads the equipment table from JSON, refuses rows the shop must not sell, and looks rows up by
 * ability or position. FromJson passes each row through ReadRow, which shares one list of taken
 * abilities across the table, then reads the multiplied reward from its own field. A bad value
 * throws, so a half-read table is never returned. The lookups return pointers into the table's own
 * rows, which are valid only as long as those rows are.
 */
#include "shop/equipment_group_data.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/format.h"
#include "foundation/table_row_reader.h"

namespace {

// ReadRow casts a position in this list to CurrencyId, so the order must follow that enum.
constexpr std::array<std::string_view, 5> CurrencyName = {"Diamonds", "Coca", "Cash", "Ads", "Lock"};
constexpr float MaxUpgradeValue = 1000.0f;  // percent per level
constexpr float MaxCoefficient = 10.0f;
constexpr int MaxPlayerLevel = 1000;
constexpr int MaxAbilityLevel = 100000;
constexpr std::string_view MultiRewardField = "_MultiRewardData";

// The abilities a level of changes the game; the others (kept for the saved keys) would sell nothing.
bool HasEffect(EquipmentEnums::AbilityId id) {
  using enum EquipmentEnums::AbilityId;
  // An ability not listed here falls to the default, and ReadRow then refuses it; one that gains
  // an effect must be added before it can be sold.
  switch (id) {
    case IncreaseEarnCoins:
    case DiscountBuy:
    case DiscountUpgradeItems:
    case IncreaseCritAmount:
    case IncreaseCritRate:
    case IncreaseDamage:
      return true;
    default:
      return false;
  }
}

EquipmentData ReadRow(const TableRowReader& row, std::vector<bool>& taken) {
  EquipmentData data;
  const int ability = row.OneOf("AbilityId", EquipmentEnums::EquipmentKey);
  if (ability == static_cast<int>(EquipmentEnums::AbilityId::None))
    throw row.Error("AbilityId", "must name an ability");
  // HasEffect would refuse this ability too; checking it first gives the author a message that
  // says where the factor belongs.
  if (ability == static_cast<int>(EquipmentEnums::AbilityId::MultiRewardCoins)) {
    throw row.Error("AbilityId", "names the multiplied reward, which is not sold: its factor is set in _MultiRewardData");
  }
  if (!HasEffect(static_cast<EquipmentEnums::AbilityId>(ability))) {
    throw row.Error("AbilityId", "names an ability without an effect in the game, which the shop must not sell");
  }
  // The ability's number is the index, so taken needs a slot for every key; FromJson sizes it with
  // GetLength.
  if (taken[static_cast<std::size_t>(ability)]) throw row.Error("AbilityId", "names an ability an earlier row has");
  taken[static_cast<std::size_t>(ability)] = true;
  data.AbilityId = static_cast<EquipmentEnums::AbilityId>(ability);
  data.CurrencyId = static_cast<CurrencyEnums::CurrencyId>(row.OneOf("CurrencyId", CurrencyName));
  data.UpgradeValue = row.Float("UpgradeValue", 0.0f, MaxUpgradeValue);
  row.Amount("Price", "PriceUnit", false, data.Price, data.PriceUnit);
  // At least 1, so that a level already reached cannot make the next one cheaper.
  data.PriceCoefficient = row.Float("PriceCoefficient", 1.0f, MaxCoefficient);
  data.UpgradeFromLevel = row.Int("UpgradeFromLevel", 1, MaxPlayerLevel);
  data.MaxLevel = row.Int("MaxLevel", 0, MaxAbilityLevel);
  return data;
}

EquipmentData ReadMultiReward(const nlohmann::json& table, std::string_view file) {
  const auto record = table.find(MultiRewardField);
  // The record is required: a table without it is refused rather than given a default factor.
  if (record == table.end()) throw DataError(file, engine::Format("needs a field \"{0}\"", MultiRewardField));
  const TableRowReader row(*record, file, 0, std::string(MultiRewardField));
  // Just these two fields are set; the others keep the defaults of EquipmentData, such as a price
  // of 0.
  return {.AbilityId = EquipmentEnums::AbilityId::MultiRewardCoins,
          .UpgradeValue = row.Float("UpgradeValue", 0.0f, MaxUpgradeValue)};
}

}  // namespace

EquipmentGroupData EquipmentGroupData::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<EquipmentData> rows;
  std::vector<bool> taken(static_cast<std::size_t>(EquipmentEnums::GetLength()), false);
  ForEachRow(table, "_EquipmentData", file, [&](const TableRowReader& row) { rows.push_back(ReadRow(row, taken)); });
  return EquipmentGroupData(std::move(rows), ReadMultiReward(table, file));
}

const EquipmentData* EquipmentGroupData::GetData(EquipmentEnums::AbilityId id) const {
  // FromJson lets no ability in twice, but rows given straight to the constructor may repeat one,
  // and then the first wins.
  for (const EquipmentData& data : EquipmentData_) {
    if (data.AbilityId == id) return &data;
  }
  return nullptr;
}

const EquipmentData* EquipmentGroupData::GetData(int index) const {
  // A negative index gives nullptr as well, and is caught before the cast would turn it into a
  // huge position.
  if (index < 0 || index >= GetSize()) return nullptr;
  return &EquipmentData_[static_cast<std::size_t>(index)];
}
