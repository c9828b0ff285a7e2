#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "support/data_folder.h"

// The text of a file of the game's data folder.
inline std::string ReadDataFile(const std::string& name) {
  const std::filesystem::path path = engine::test_support::ShippedDataFolder() / name;
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
