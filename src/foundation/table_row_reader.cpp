/*
 * Turns JSON rows into checked values, throwing a DataError at the first one that breaks a rule.
 * ForEachRow finds the row array and hands the callback a temporary reader per row; ForEachIn does
 * the same for nested arrays, extending the field path. The typed getters fetch through Required,
 * check type and then range, and build their errors with Error. A reader holds a reference to its
 * row and a view of the file name, so both must outlive it.
 */
#include "foundation/table_row_reader.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/format.h"

namespace {

constexpr double MaxMantissa = 1000000.0;  // the upward normal form's ceiling
constexpr int MaxUnit = 100;               // far beyond any amount a double reaches in play

const nlohmann::json& TableRowsOf(const nlohmann::json& table, std::string_view field, std::string_view file) {
  const auto rows = table.is_object() ? table.find(field) : table.end();
  // The end test comes first because the later tests dereference rows; a table that is not an
  // object takes the same exit.
  if (rows == table.end() || !rows->is_array() || rows->empty()) {
    throw DataError(file, engine::Format("needs a field \"{0}\" holding at least one row", field));
  }
  return *rows;
}

}  // namespace

void ForEachRow(const nlohmann::json& table, std::string_view field, std::string_view file,
                const std::function<void(const TableRowReader&)>& readRow) {
  int index = 0;
  // Rows are checked as they are reached, so when the third is bad, readRow has already run for
  // the first two.
  for (const nlohmann::json& row : TableRowsOf(table, field, file)) readRow(TableRowReader(row, file, index++));
}

TableRowReader::TableRowReader(const nlohmann::json& row, std::string_view file, int index, std::string fieldPrefix)
    : row_(row), file_(file), index_(index), fieldPrefix_(std::move(fieldPrefix)) {
  // Checked once here, so the getters can search row_ by key. A top-level row has no field to name
  // and is reported by its index, counted from 0.
  if (!row_.is_object()) {
    if (fieldPrefix_.empty()) throw DataError(file_, engine::Format("row {0} must be an object", index_));
    throw DataError(file_, index_, fieldPrefix_, "must be an object");
  }
}

std::string TableRowReader::FieldName(std::string_view field) const {
  if (fieldPrefix_.empty()) return std::string(field);
  // With the prefix "Details[2]", the field "Percent" becomes "Details[2].Percent".
  return engine::Format("{0}.{1}", fieldPrefix_, field);
}

// Returned rather than thrown, so each caller writes the throw itself and OneOf can end without a
// return value.
DataError TableRowReader::Error(std::string_view field, std::string_view problem) const {
  return DataError(file_, index_, FieldName(field), problem);
}

// Returns a reference into the table, not a copy. A field holding null counts as present and is
// left to the caller's type check to refuse.
const nlohmann::json& TableRowReader::Required(std::string_view field) const {
  const auto value = row_.find(field);
  if (value == row_.end()) throw Error(field, "is missing");
  return *value;
}

int TableRowReader::Int(std::string_view field, int min, int max) const {
  const nlohmann::json& value = Required(field);
  // The JSON type decides, not the value: 3.0 is stored as a floating-point number and is refused.
  if (!value.is_number_integer()) throw Error(field, engine::Format("is {0}, must be a whole number", value.dump()));
  // A number past the signed range reads as unsigned; it must not wrap around into the range.
  const bool huge =
      value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(max);
  // With max 100, 18446744073709551615 becomes 101 and fails the check below; converted directly
  // it would be -1, which a negative min could let through. The sum is done in long long, so max +
  // 1 cannot overflow.
  const long long number = huge ? static_cast<long long>(max) + 1 : value.get<long long>();
  if (number < min || number > max) {
    throw Error(field, engine::Format("is {0}, must be from {1} to {2}", value.dump(), min, max));
  }
  return static_cast<int>(number);
}

int TableRowReader::RowNumber(std::string_view field) const {
  const int expected = index_ + 1;
  const nlohmann::json& value = Required(field);
  // The row at index 0 must hold 1, so a gap, a repeat or a swap is caught at the first row out of
  // place.
  if (!value.is_number_integer() || value.get<long long>() != expected) {
    throw Error(
        field, engine::Format("is {0}, must be {1}: the rows are levels 1, 2, 3 ... in order", value.dump(), expected));
  }
  return expected;
}

double TableRowReader::Number(std::string_view field, double min, double max, bool minIncluded) const {
  const nlohmann::json& value = Required(field);
  if (!value.is_number()) throw Error(field, engine::Format("is {0}, must be a number", value.dump()));
  const double number = value.get<double>();
  // Written as a negated "inside the range" test so that a NaN, for which every comparison is
  // false, is refused too.
  if (minIncluded && !(number >= min && number <= max)) {
    throw Error(field, engine::Format("is {0}, must be from {1} to {2}", number, min, max));
  }
  if (!minIncluded && !(number > min && number <= max)) {
    throw Error(field, engine::Format("is {0}, must be above {1} and at most {2}", number, min, max));
  }
  return number;
}

double TableRowReader::Double(std::string_view field, double min, double max) const {
  return Number(field, min, max, true);
}

float TableRowReader::Float(std::string_view field, float min, float max) const {
  return static_cast<float>(Number(field, min, max, true));
}

float TableRowReader::PositiveFloat(std::string_view field, float max) const {
  return static_cast<float>(Number(field, 0.0, max, false));
}

bool TableRowReader::Bool(std::string_view field) const {
  const nlohmann::json& value = Required(field);
  if (!value.is_boolean()) throw Error(field, engine::Format("is {0}, must be true or false", value.dump()));
  return value.get<bool>();
}

std::string TableRowReader::Text(std::string_view field) const {
  const nlohmann::json& value = Required(field);
  // The type test must come first, since get_ref throws the library's own exception on a value
  // that is not a string.
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    throw Error(field, engine::Format("is {0}, must be a non-empty text", value.dump()));
  }
  return value.get<std::string>();
}

int TableRowReader::OneOf(std::string_view field, std::span<const std::string_view> names) const {
  // A value that is not a string skips the search and gets the same error as an unknown name,
  // listing the choices.
  const nlohmann::json& value = Required(field);
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    for (std::size_t index = 0; index < names.size(); ++index) {
      // The match is exact, including case. The result depends on the order of names, so
      // reordering them changes what callers receive.
      if (names[index] == text) return static_cast<int>(index);
    }
  }
  std::string choices;
  for (const std::string_view name : names) {
    if (!choices.empty()) choices += ", ";
    choices += name;
  }
  throw Error(field, engine::Format("is {0}, must be one of {1}", value.dump(), choices));
}

void TableRowReader::ForEachIn(std::string_view field,
                               const std::function<void(const TableRowReader&)>& readItem) const {
  const nlohmann::json& items = Required(field);
  if (!items.is_array()) throw Error(field, engine::Format("is {0}, must be an array", items.dump()));
  int index = 0;
  for (const nlohmann::json& item : items) {
    // The item keeps this row's index_, and its position goes into the prefix, so an error still
    // points at the top-level row. FieldName adds this reader's own prefix, which lets paths grow
    // with deeper nesting.
    readItem(TableRowReader(item, file_, index_, FieldName(engine::Format("{0}[{1}]", field, index++))));
  }
}

ValueWithUnit TableRowReader::Amount(std::string_view valueField, std::string_view unitField, bool positive) const {
  // The flag is inverted: positive means that the minimum of 0 is excluded. The mantissa is read
  // first, so its error is the one reported when both fields are bad.
  const double value = Number(valueField, 0.0, MaxMantissa, !positive);
  return {value, Int(unitField, 0, MaxUnit)};
}

void TableRowReader::Amount(std::string_view valueField, std::string_view unitField, bool positive, float& value,
                            int& unit) const {
  // Both fields are checked before either output is written, so a throw leaves value and unit as
  // they were.
  const ValueWithUnit amount = Amount(valueField, unitField, positive);
  value = static_cast<float>(amount.value);
  unit = amount.unit;
}
