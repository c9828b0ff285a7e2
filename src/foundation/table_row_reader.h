#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>

#include "foundation/data_error.h"
#include "foundation/value_with_unit.h"

// The checked reading of authored tables: a table file is an object whose one field holds the rows,
// and every field of a row is required, typed and bounded. Anything else throws a DataError naming
// the file, the row and the field, so the author can find the bad value without reading code.
// Nested rows (a reward row's details) name their field with its path: "Details[2].Percent".

class TableRowReader;

// Calls readRow with a reader of each row under field of a table, in order. Throws DataError when
// the table is not an object, the field is missing, not an array or empty, or a row is not an object.
void ForEachRow(const nlohmann::json& table, std::string_view field, std::string_view file,
                const std::function<void(const TableRowReader&)>& readRow);

class TableRowReader {
 public:
  // The reader of row number index (from 0) of file. fieldPrefix goes before every field name it
  // reports (empty for a top-level row). Throws DataError when the row is not an object.
  TableRowReader(const nlohmann::json& row, std::string_view file, int index, std::string fieldPrefix = {});

  // A whole number in [min, max].
  int Int(std::string_view field, int min, int max) const;
  // A whole number equal to the row's number counted from 1: tables whose rows are levels 1, 2, 3 ...
  int RowNumber(std::string_view field) const;
  // A number in [min, max], kept in single precision (the tables' float fields).
  float Float(std::string_view field, float min, float max) const;
  // A number in (0, max]: a lap time or a price that may not be zero.
  float PositiveFloat(std::string_view field, float max) const;
  // A number in [min, max] in double precision.
  double Double(std::string_view field, double min, double max) const;
  // true or false.
  bool Bool(std::string_view field) const;
  // A non-empty text.
  std::string Text(std::string_view field) const;
  // A text that is one of names; the answer is its position in names.
  int OneOf(std::string_view field, std::span<const std::string_view> names) const;
  // Calls readItem with a reader of each object in the array field (possibly empty), in order; the
  // items' fields are reported as "field[i].name" of this row.
  void ForEachIn(std::string_view field, const std::function<void(const TableRowReader&)>& readItem) const;
  // A big amount from a mantissa field and a unit field: the mantissa in [0, 1000000] (above 0 when
  // positive is set), the unit in [0, 100].
  ValueWithUnit Amount(std::string_view valueField, std::string_view unitField, bool positive) const;
  // The same amount stored the way the tables keep it: a single-precision mantissa and a unit.
  void Amount(std::string_view valueField, std::string_view unitField, bool positive, float& value, int& unit) const;

  // A DataError about field of this row, for checks that span rows (order, uniqueness).
  DataError Error(std::string_view field, std::string_view problem) const;
  // The name of field as reported in errors, with the row's prefix.
  std::string FieldName(std::string_view field) const;

  std::string_view File() const { return file_; }
  int Index() const { return index_; }

 private:
  const nlohmann::json& Required(std::string_view field) const;
  // The number in field; above min only when minIncluded is false.
  double Number(std::string_view field, double min, double max, bool minIncluded) const;

  const nlohmann::json& row_;
  std::string_view file_;
  int index_;
  std::string fieldPrefix_;
};
