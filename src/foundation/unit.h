#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The unit suffix table: row k is the suffix written after an amount at unit k + 1 (thousands, millions,
// ...); unit 0 has none. Authored in data/units.json as
//   {"UnitProperties": [{"Id": 1, "Extension": "K"}, {"Id": 2, "Extension": "M"}, ...]}
// where Id is the unit the row names (checked to catch a lost or doubled row, never used for lookup).
class Unit {
 public:
  struct UnitProperty {
    int Id = 0;
    std::string Extension;
  };

  // An empty table; every suffix is "" until a loaded table is assigned.
  Unit() = default;

  // Reads the table from parsed JSON. file names the source in error messages.
  // Throws DataError naming the file, row and field of the first bad value.
  static Unit FromJson(const nlohmann::json& table, std::string_view file);
  // Parses JSON text, then reads it as FromJson does; text that is not JSON is a DataError too.
  static Unit FromJsonText(std::string_view text, std::string_view file);

  // The suffix of row id; an id at or beyond the last row takes the last row (below 0, the first).
  // Inline: every amount text asks for one.
  const std::string& GetExtensionWithIndex(int id) const {
    if (UnitProperties_.empty()) return NoExtension_;
    const int last = static_cast<int>(UnitProperties_.size()) - 1;
    return UnitProperties_[static_cast<std::size_t>(std::clamp(id, 0, last))].Extension;
  }

  const std::vector<UnitProperty>& UnitProperties() const { return UnitProperties_; }

 private:
  explicit Unit(std::vector<UnitProperty> rows) : UnitProperties_(std::move(rows)) {}

  static const std::string NoExtension_;
  std::vector<UnitProperty> UnitProperties_;
};
