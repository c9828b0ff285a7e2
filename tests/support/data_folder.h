#pragma once

#include <cstdlib>
#include <filesystem>

namespace engine::test_support {

// The shipped data folder: SQUADRON_DATA_DIR when set (CTest sets it), else the repository's.
inline std::filesystem::path ShippedDataFolder() {
  const char* folder = std::getenv("SQUADRON_DATA_DIR");
  if (folder != nullptr) return folder;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

}  // namespace engine::test_support
