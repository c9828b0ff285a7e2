#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/environment_lookup.h"
#include "support/test_folder.h"

namespace engine::test_support {

// Where a test writes its screenshots: a folder of its own, so that runs side by side (two engineers,
// or ctest's parallel jobs) never write or read each other's pictures. It goes with the test; to look
// at the pictures, name a folder in SQUADRON_TEST_SHOTS and every PNG is copied there at the end.
class ShotFolder {
 public:
  ShotFolder() = default;
  ~ShotFolder() {
    const std::optional<std::string> kept = ProcessEnvironment()("SQUADRON_TEST_SHOTS");
    if (!kept || kept->empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(*kept, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path(), ignored)) {
      if (entry.path().extension() != ".png") continue;
      std::filesystem::copy_file(entry.path(), std::filesystem::path(*kept) / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    }
  }
  ShotFolder(const ShotFolder&) = delete;
  ShotFolder& operator=(const ShotFolder&) = delete;

  // The path of the screenshot called name ("hud_game_over.png").
  std::string Path(std::string_view name) const { return (folder_.Path() / name).string(); }

 private:
  TestFolder folder_;
};

}  // namespace engine::test_support
