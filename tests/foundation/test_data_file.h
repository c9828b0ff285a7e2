#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// The game's data folder: SQUADRON_DATA_DIR when set (CTest sets it), otherwise the repository's data
// folder beside these test sources.
inline std::filesystem::path DataFolder() {
  const char* folder = std::getenv("SQUADRON_DATA_DIR");
  return folder != nullptr ? std::filesystem::path(folder)
                           : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

// The text of a file of the game's data folder.
inline std::string ReadDataFile(const std::string& name) {
  const std::filesystem::path path = DataFolder() / name;
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
