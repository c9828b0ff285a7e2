/*
 * Turns the two picture tables from JSON into rows and answers which image belongs to an ability.
 * Both tables have the same form under different field names, so the shared templates take the
 * names and the member pointers as arguments. Loading checks the abilities, and lookups then scan
 * the rows in table order.
 */
#include "equipment/equipment_images.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/data_files.h"
#include "foundation/load_table.h"
#include "foundation/table_row_reader.h"

namespace {

// Reads the rows of a picture table: an ability (at most once, never "none") and its image.
template <typename Row>
std::vector<Row> ReadRows(const nlohmann::json& table, std::string_view file, std::string_view rowsField,
                          std::string_view keyField, std::string_view imageField, EquipmentEnums::AbilityId Row::*key,
                          std::string Row::*image) {
  std::vector<Row> rows;
  std::set<EquipmentEnums::AbilityId> seen;
  ForEachRow(table, rowsField, file, [&](const TableRowReader& reader) {
    Row row;
    // The answer of OneOf is cast straight to the enum, so the entries of EquipmentKey must agree
    // with the numbers of AbilityId.
    row.*key = static_cast<EquipmentEnums::AbilityId>(reader.OneOf(keyField, EquipmentEnums::EquipmentKey));
    if (row.*key == EquipmentEnums::AbilityId::None) throw reader.Error(keyField, "must name an ability");
    // The insert both records the ability and tells whether it was there already, so a second row
    // for it stops the whole load.
    if (!seen.insert(row.*key).second) throw reader.Error(keyField, "repeats the ability of an earlier row");
    row.*image = reader.Text(imageField);
    rows.push_back(std::move(row));
  });
  return rows;
}

// The view returned points into the row's own string, so it holds only while the table lives
// unchanged. An ability without a row gives an empty view.
template <typename Row>
std::string_view FirstEquipmentImage(const std::vector<Row>& rows, EquipmentEnums::AbilityId Row::*key,
                                     std::string Row::*image, EquipmentEnums::AbilityId id) {
  for (const Row& row : rows) {
    if (row.*key == id) return row.*image;
  }
  return {};
}

}  // namespace

EquipmentImage EquipmentImage::FromJson(const nlohmann::json& table, std::string_view file) {
  // The member pointers tell ReadRows which fields to fill, and the row type follows from them.
  return EquipmentImage(ReadRows(table, file, "_Equipment", "id", "Texture", &EquipmentProperty::id,
                                 &EquipmentProperty::Texture));
}

std::string_view EquipmentImage::GetIcon(EquipmentEnums::AbilityId id) const {
  return FirstEquipmentImage(Equipment_, &EquipmentProperty::id, &EquipmentProperty::Texture, id);
}

EquipmentIconData EquipmentIconData::FromJson(const nlohmann::json& table, std::string_view file) {
  return EquipmentIconData(ReadRows(table, file, "_EquipmentIconProperties", "Id", "Icon", &EquipmentIconProperty::Id,
                                    &EquipmentIconProperty::Icon));
}

std::string_view EquipmentIconData::GetIcon(EquipmentEnums::AbilityId id) const {
  return FirstEquipmentImage(EquipmentIconProperties_, &EquipmentIconProperty::Id, &EquipmentIconProperty::Icon, id);
}

EquipmentEnums::AbilityId EquipmentIconData::GetId(int index) const {
  // A negative index is answered like one past the end: with 6 rows, -1 and 6 give None, while 0
  // to 5 are valid.
  if (index < 0 || index >= GetSize()) return EquipmentEnums::AbilityId::None;
  return EquipmentIconProperties_[static_cast<std::size_t>(index)].Id;
}

EquipmentPictureTables EquipmentPictureTables::Load(const engine::DataFiles& files) {
  // Both tables must load: an error thrown by either leaves the caller with no pair at all.
  return {.Images = LoadTable<EquipmentImage>(files, ImagesFile), .Icons = LoadTable<EquipmentIconData>(files, IconsFile)};
}
