#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A data table that cannot be used. The message names the file and, when one is at fault, the row and
// the field, so the author can find the value: `units.json: row 3, field "Extension": must be ...`.
// Table loaders throw it; the start-up code reports it and stops the game.
class DataError : public std::runtime_error {
 public:
  // A fault of the file as a whole (not JSON, no rows).
  DataError(std::string_view file, std::string_view problem);
  // A fault of one row (counted from 0) and one of its fields.
  DataError(std::string_view file, int row, std::string_view field, std::string_view problem);
};
