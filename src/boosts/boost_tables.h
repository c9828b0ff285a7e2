#pragma once

#include <string_view>

#include "boosts/bonus/bonus_data.h"
#include "boosts/boost_data.h"

namespace engine {
class DataFiles;
}

// The boosts' tables, loaded once at start and read-only afterwards; the panels keep references into
// one instance.
struct BoostTables {
  static constexpr std::string_view BoostsFile = "boosts.json";
  static constexpr std::string_view BonusFile = "bonus.json";

  BoostData Boosts;  // the time jumps
  BonusData Bonus;   // what a floating bonus may carry

  // Reads and checks every table from the data folder. Throws engine::DataFileError when a file is
  // missing or not JSON, DataError naming the file, row and field of the first bad value.
  static BoostTables Load(const engine::DataFiles& files);
};
