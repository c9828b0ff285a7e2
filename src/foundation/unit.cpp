/*
 * Turns JSON into the suffix table and refuses the whole table at the first bad row. FromJsonText
 * parses the text and hands the result to FromJson, which sends each row through ReadRow and then
 * checks that no suffix repeats. Malformed text and bad rows both leave as DataError.
 */
#include "foundation/unit.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/bounded_json.h"
#include "engine/data_files.h"
#include "foundation/data_error.h"

namespace {

constexpr std::string_view RowsField = "UnitProperties";
constexpr std::string_view IdField = "Id";
constexpr std::string_view ExtensionField = "Extension";

Unit::UnitProperty ReadRow(const nlohmann::json& row, int index, std::string_view file) {
  if (!row.is_object()) throw DataError(file, "row " + std::to_string(index) + " must be an object");
  const auto id = row.find(IdField);
  // A JSON 1.0 or "1" is refused too: only a number written as an integer passes.
  if (id == row.end() || !id->is_number_integer()) throw DataError(file, index, IdField, "must be a whole number");
  // Rows are read by position, so an Id out of step means a row was lost or doubled.
  if (id->get<long long>() != index + 1) {
    throw DataError(file, index, IdField, "must be " + std::to_string(index + 1) + ", the unit this row names");
  }
  const auto extension = row.find(ExtensionField);
  if (extension == row.end() || !extension->is_string() || extension->get_ref<const std::string&>().empty()) {
    throw DataError(file, index, ExtensionField, "must be a non-empty text");
  }
  return {index + 1, extension->get<std::string>()};
}

}  // namespace

Unit Unit::FromJson(const nlohmann::json& table, std::string_view file) {
  // A root that is not an object becomes end(), so the check below covers it together with a
  // missing field.
  const auto rows = table.is_object() ? table.find(RowsField) : table.end();
  if (rows == table.end() || !rows->is_array() || rows->empty()) {
    throw DataError(file, "needs a field \"" + std::string(RowsField) + "\" holding at least one row");
  }
  std::vector<UnitProperty> properties;
  properties.reserve(rows->size());
  std::unordered_map<std::string, int> rowOfExtension;
  for (const nlohmann::json& row : *rows) {
    const int index = static_cast<int>(properties.size());
    UnitProperty property = ReadRow(row, index, file);
    // emplace keeps an existing entry and returns it, so previous->second is the earlier row: "K"
    // in rows 0 and 2 fails at row 2, naming row 0. The map holds its own copy, which leaves
    // property free to be moved.
    const auto [previous, added] = rowOfExtension.emplace(property.Extension, index);
    if (!added) {
      throw DataError(file, index, ExtensionField,
                      "\"" + property.Extension + "\" is already the suffix of row " + std::to_string(previous->second));
    }
    properties.push_back(std::move(property));
  }
  return Unit(std::move(properties));
}

Unit Unit::FromJsonText(std::string_view text, std::string_view file) {
  nlohmann::json table;
  try {
    table = engine::ParseBoundedJson(text, engine::kMaxDataDepth);
  } catch (const nlohmann::json::exception& error) {
    throw DataError(file, std::string("is not valid JSON: ") + error.what());
  } catch (const engine::JsonTooDeep& error) {
    throw DataError(file, std::string("is not valid JSON: ") + error.what());
  }
  return FromJson(table, file);
}

// GetExtensionWithIndex returns a reference, so an empty table needs a string that outlives the
// call.
const std::string Unit::NoExtension_;
