#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/data_error.h"

// The DataError message of loading json as Table from file, or "loaded" when it loads.
template <typename Table>
std::string LoadMessage(const nlohmann::json& json, std::string_view file) {
  try {
    Table::FromJson(json, file);
  } catch (const DataError& error) {
    return error.what();
  }
  return "loaded";
}

// Sets field of a row to value, or removes the field when value is null.
inline void SetOrRemove(nlohmann::json& row, std::string_view field, const nlohmann::json& value) {
  if (value.is_null()) {
    row.erase(std::string(field));
  } else {
    row[std::string(field)] = value;
  }
}
