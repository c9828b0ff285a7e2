/*
 * Builds the message text of a DataError before the base class is constructed.
 */
#include "foundation/data_error.h"

namespace {

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

}  // namespace

DataError::DataError(std::string_view file, std::string_view problem)
    : std::runtime_error(Join({file, ": ", problem})) {}

// The text made from row is a temporary that lives until Join has copied it.
DataError::DataError(std::string_view file, int row, std::string_view field, std::string_view problem)
    : std::runtime_error(Join({file, ": row ", std::to_string(row), ", field \"", field, "\": ", problem})) {}
