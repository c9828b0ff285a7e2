/*
 * Turns the diamond shop's JSON into a DiamondShopTables, checking it on the way. Load hands the
 * file to LoadTable, and FromJson does the reading; a wrong shape is thrown as an error, so no
 * half-filled table is returned.
 */
#include "diamonds/diamond_pack_data.h"

#include <nlohmann/json.hpp>

#include "engine/data_files.h"
#include "foundation/data_error.h"
#include "foundation/load_table.h"
#include "foundation/table_row_reader.h"

namespace {

constexpr std::string_view FreePackField = "_FreePack";

// A text that may be empty, unlike the table reader's texts.
std::string OptionalText(const nlohmann::json& pack, const TableRowReader& row, std::string_view field) {
  const auto found = pack.find(field);
  // An absent field gives an empty text, but a field of another type, JSON null included, is an
  // error.
  if (found == pack.end()) return {};
  if (!found->is_string()) throw row.Error(field, "must be a text");
  return found->get<std::string>();
}

}  // namespace

DiamondShopTables DiamondShopTables::Load(const engine::DataFiles& files) { return LoadTable<DiamondShopTables>(files, File); }

DiamondShopTables DiamondShopTables::FromJson(const nlohmann::json& table, std::string_view file) {
  // The object test comes first, and the two together ensure that at() below finds its field.
  if (!table.is_object() || !table.contains(FreePackField)) {
    throw DataError(file, "must be an object with the field \"_FreePack\"");
  }
  const nlohmann::json& pack = table.at(FreePackField);
  const TableRowReader row(pack, file, 0, std::string(FreePackField));
  DiamondShopTables tables;
  tables.FreePack.Value = row.Int("Value", 1, MaxValue);
  tables.FreePack.PriceOffline = row.Text("PriceOffline");
  tables.FreePack.DescriptionSalePercent = OptionalText(pack, row, "DescriptionSalePercent");
  return tables;
}
