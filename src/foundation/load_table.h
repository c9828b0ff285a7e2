#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data_files.h"

// Reads one authored table from the data folder: the file's JSON through Table::FromJson, which
// names the file, row and field of a bad value.
template <typename Table>
Table LoadTable(const engine::DataFiles& files, std::string_view file) {
  return Table::FromJson(files.ReadJson(file), file);
}
