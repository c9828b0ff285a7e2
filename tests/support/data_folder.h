#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/environment_lookup.h"

namespace engine::test_support {

// The shipped data folder: SQUADRON_DATA_DIR when set (CTest sets it), else the repository's.
inline std::filesystem::path ShippedDataFolder() {
  if (const std::optional<std::string> folder = ProcessEnvironment()("SQUADRON_DATA_DIR")) return *folder;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

}  // namespace engine::test_support
