/*
 * Turns the authored table into checked time jump records and gives each jump's length in seconds.
 */
#include "boosts/boost_data.h"

#include <nlohmann/json.hpp>

#include "foundation/table_row_reader.h"

namespace {

constexpr int Day = 86400;
constexpr int MostDiamonds = 100000;

}  // namespace

BoostData BoostData::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<BoostProperty> rows;
  ForEachRow(table, "boost_properties", file, [&rows](const TableRowReader& row) {
    BoostProperty property;
    // The cast relies on TimeJumpKey listing its names in the order of the enum's values, as with
    // SevenDay at position 1.
    property.time_jump_id = static_cast<TimeJumpId>(row.OneOf("time_jump_id", TimeJumpKey));
    // Compares with the rows accepted so far, so the error points at the second entry of a pair.
    for (const BoostProperty& before : rows) {
      if (before.time_jump_id == property.time_jump_id) throw row.Error("time_jump_id", "is listed twice");
    }
    property.icon = row.Text("icon");
    property.price_diamonds = row.Int("price_diamonds", 1, MostDiamonds);
    rows.push_back(std::move(property));
  });
  return BoostData(std::move(rows));
}

// SevenDay gives 7 * 86400 = 604800.
int BoostData::JumpSeconds(TimeJumpId id) {
  switch (id) {
    case TimeJumpId::OneDay:
      return Day;
    case TimeJumpId::SevenDay:
      return 7 * Day;
    case TimeJumpId::FourteenDay:
      return 14 * Day;
    case TimeJumpId::ThirtyDay:
      return 30 * Day;
  }
  return 0;
}
