/*
 * Reads the five image tables from JSON and answers lookups in them. Each FromJson passes its
 * field names, member pointers and a key reader to one shared template, which checks the rows and
 * returns them for the table to own. Each getter goes through one shared linear search. A new
 * table therefore needs only a row type, its field names and a way to read its key.
 */
#include "board/image_tables.h"

#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "foundation/table_row_reader.h"
#include "engine/format.h"
#include "foundation/game_config.h"

namespace {

// The ids as the data files name them, in enumeration order.
constexpr std::array<std::string_view, 3> BoxNames = {"RandomBox", "RewardBox", "ShopBox"};
// The position of a name is the value of its enumerator, so the order matters: "Lock" at index 4
// is read as the enumerator with value 4.
constexpr std::array<std::string_view, 5> CurrencyNames = {"Diamonds", "Coca", "Cash", "Ads", "Lock"};
// These catch a name list whose length no longer fits the last enumerator, but not two names
// swapped.
static_assert(static_cast<std::size_t>(BoxEnums::BoxId::ShopBox) + 1 == BoxNames.size());
static_assert(static_cast<std::size_t>(CurrencyEnums::CurrencyId::Lock) + 1 == CurrencyNames.size());

// Where a table keeps its rows, keys and images in its file.
struct Shape {
  // Field of the file's top object that holds the array of rows.
  std::string_view rows;
  // Field of a row that holds its key.
  std::string_view key;
  // Field of a row that holds the sprite name.
  std::string_view image;
};

// Member pointers let one search serve row types whose fields have different names. The returned
// view points into the row's own string, so it is valid only while the table lives and its rows
// stay unchanged.
template <typename Row, typename Key>
std::string_view FirstTableImage(const std::vector<Row>& rows, Key Row::*key, std::string Row::*image, Key wanted) {
  for (const Row& row : rows) {
    if (row.*key == wanted) return row.*image;
  }
  return {};
}

// Reads the rows of an image table; readKey(row, field) reads one key. Keys must be unique, so the
// first match of a lookup is the only one.
template <typename Row, typename Key, typename ReadKey>
std::vector<Row> ReadImageRows(const nlohmann::json& table, std::string_view file, const Shape& shape, Key Row::*key,
                               std::string Row::*image, ReadKey readKey) {
  std::vector<Row> result;
  // Holds the keys read so far, for this one table only.
  std::set<Key> seen;
  ForEachRow(table, shape.rows, file, [&](const TableRowReader& reader) {
    Row row;
    row.*key = readKey(reader, shape.key);
    // The second value of insert is false when the key was already there: levels 1, 2, 2 throw at
    // the third row, before its image is read.
    if (!seen.insert(row.*key).second) throw reader.Error(shape.key, "repeats the key of an earlier row");
    row.*image = reader.Text(shape.image);
    result.push_back(std::move(row));
  });
  return result;
}

// Accepts levels from 1 to GameConfig::TotalItem, the key range of both the plane images and the
// number badges.
int ReadPlaneLevel(const TableRowReader& row, std::string_view field) {
  return row.Int(field, 1, GameConfig::TotalItem);
}

// Makes a key reader that turns a name into its index in the list and casts that to Id, so
// "ShopBox" at index 2 becomes BoxId 2. The list is captured by reference and must outlive the
// reader; the lists passed here are constants, not locals.
template <typename Id, std::size_t Count>
auto ReaderOfNames(const std::array<std::string_view, Count>& names) {
  return
      [&names](const TableRowReader& row, std::string_view field) { return static_cast<Id>(row.OneOf(field, names)); };
}

}  // namespace

ItemNodeImage ItemNodeImage::FromJson(const nlohmann::json& table, std::string_view file) {
  return ItemNodeImage(ReadImageRows(table, file, {"ItemProperties", "Level", "Icon"}, &ItemProperties::Level,
                                     &ItemProperties::Icon, ReadPlaneLevel));
}

std::string_view ItemNodeImage::GetIcon(int level) const {
  return FirstTableImage(Properties_, &ItemProperties::Level, &ItemProperties::Icon, level);
}

// Badge ids go through the same reader as plane levels, so an id outside that range is refused.
NumberIcon NumberIcon::FromJson(const nlohmann::json& table, std::string_view file) {
  return NumberIcon(ReadImageRows(table, file, {"NumberProperties", "id", "icon"}, &NumberProperty::id,
                                  &NumberProperty::icon, ReadPlaneLevel));
}

std::string_view NumberIcon::GetIcon(int id) const {
  return FirstTableImage(Properties_, &NumberProperty::id, &NumberProperty::icon, id);
}

BoxData BoxData::FromJson(const nlohmann::json& table, std::string_view file) {
  return BoxData(ReadImageRows(table, file, {"BoxProperties", "BoxId", "Icon"}, &BoxProperty::BoxId, &BoxProperty::Icon,
                               ReaderOfNames<BoxEnums::BoxId>(BoxNames)));
}

std::string_view BoxData::GetIcon(BoxEnums::BoxId id) const {
  return FirstTableImage(Properties_, &BoxProperty::BoxId, &BoxProperty::Icon, id);
}

// The names come from RewardEnums::RewardKey, whose order must follow RewardId, since the index is
// cast straight to the id.
RewardIcon RewardIcon::FromJson(const nlohmann::json& table, std::string_view file) {
  return RewardIcon(ReadImageRows(table, file, {"RewardIconProperties", "Id", "Icon"}, &RewardIconProperty::Id,
                                  &RewardIconProperty::Icon, ReaderOfNames<RewardEnums::RewardId>(RewardEnums::RewardKey)));
}

std::string_view RewardIcon::GetIcon(RewardEnums::RewardId id) const {
  return FirstTableImage(Properties_, &RewardIconProperty::Id, &RewardIconProperty::Icon, id);
}

CurrencyImage CurrencyImage::FromJson(const nlohmann::json& table, std::string_view file) {
  return CurrencyImage(ReadImageRows(table, file, {"CurrencyProperties", "CurrencyId", "IconCurrency"},
                                     &CurrencyProperty::CurrencyId, &CurrencyProperty::IconCurrency,
                                     ReaderOfNames<CurrencyEnums::CurrencyId>(CurrencyNames)));
}

// The empty result for an id without a row is not an error; FromJson doesn't demand a row for
// every currency.
std::string_view CurrencyImage::GetIconCurrency(CurrencyEnums::CurrencyId id) const {
  return FirstTableImage(Properties_, &CurrencyProperty::CurrencyId, &CurrencyProperty::IconCurrency, id);
}
