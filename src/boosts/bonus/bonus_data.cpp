/*
 * Loads the bonus table and answers what to offer, how much of it and with which icon.
 * GetRandomBonus picks an id by weight; GetQuantity and GetIcon then look that id up through
 * RowOf. Rows keep their file order, which decides the winner when an id appears twice.
 */
#include "boosts/bonus/bonus_data.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "foundation/table_row_reader.h"

namespace {

// The order must match the values of BonusEnums::BonusId, since a key's position is cast straight
// to the enum.
constexpr std::array<std::string_view, 6> BonusKeys = {"None", "X5RewardCoins", "RandomBox", "FreeDiamonds", "FreeCash", "X5Cash"};
constexpr int MostQuantity = 100000;  // diamonds, or seconds of earnings
constexpr int MostWeight = 1000000;

}  // namespace

BonusData BonusData::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<BonusProperty> rows;
  ForEachRow(table, "BonusProperties", file, [&rows](const TableRowReader& row) {
    BonusProperty property;
    property.BonusId = static_cast<BonusEnums::BonusId>(row.OneOf("BonusId", BonusKeys));
    property.quantity = row.Int("quantity", 0, MostQuantity);
    property.Icon = row.Text("Icon");
    property.Percents = row.Int("Percents", 0, MostWeight);
    rows.push_back(std::move(property));
  });
  return BonusData(std::move(rows));
}

BonusEnums::BonusId BonusData::GetRandomBonus(engine::Random& random) const {
  if (BonusProperties_.empty()) return BonusEnums::BonusId::None;
  // Summed in a wider type, but the draw below casts it to int, so the sum has to stay within
  // int's range; about 2147 rows at the greatest weight would reach it.
  long long total = 0;
  for (const BonusProperty& row : BonusProperties_) total += row.Percents;
  // With every weight at 0 each row gets the same chance, instead of no bonus at all.
  if (total == 0) return BonusProperties_[random.Range(0, static_cast<int>(BonusProperties_.size()))].BonusId;
  const int r = random.Range(0, static_cast<int>(total));
  long long sum = 0;
  for (const BonusProperty& row : BonusProperties_) {
    sum += row.Percents;
    // With weights 10, 0 and 30, r from 0 to 9 picks the first row and 10 to 39 the third; the row
    // of weight 0 is never picked.
    if (sum > r) return row.BonusId;
  }
  return BonusProperties_.back().BonusId;
}

// The first row with the id wins, and the pointer is valid only while the table's rows stay in
// place.
const BonusData::BonusProperty* BonusData::RowOf(BonusEnums::BonusId id) const {
  for (const BonusProperty& row : BonusProperties_) {
    if (row.BonusId == id) return &row;
  }
  return nullptr;
}

int BonusData::GetQuantity(BonusEnums::BonusId id, engine::Random& random) const {
  // A known id leaves the random source untouched; only an id without a row draws, and then takes
  // the quantity of a random row.
  if (const BonusProperty* row = RowOf(id)) return row->quantity;
  if (BonusProperties_.empty()) return 0;
  return BonusProperties_[random.Range(0, static_cast<int>(BonusProperties_.size()))].quantity;
}

std::string_view BonusData::GetIcon(BonusEnums::BonusId id) const {
  const BonusProperty* row = RowOf(id);
  // The view points at the row's own string, so it must not outlive the table; an id without a row
  // gives an empty view.
  return row != nullptr ? std::string_view(row->Icon) : std::string_view();
}
