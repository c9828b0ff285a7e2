#pragma once

#include <filesystem>

#include "engine/sqlite_preferences.h"

namespace app {

// Makes the save in saveFolder one of a player who has finished the guided first game, so that a
// test of something else starts on the plain board rather than under the guide's first message.
inline void SeedGuideDone(const std::filesystem::path& saveFolder) {
  std::filesystem::create_directories(saveFolder);
  engine::SqlitePreferences store(saveFolder / "preferences.db");
  store.SetInt("TutorialId-1", 1);
}

}  // namespace app
