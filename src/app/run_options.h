#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/setting_declaration.h"

namespace engine {
class Settings;
}

namespace app {

// How this run of the game is driven, read from the settings of RunSettingGroup.
struct RunOptions {
  bool headless = false;       // --headless: no window, fixed frame time, fake clock
  long long frames = 0;        // --frames: frames to play, then quit (headless: 600 when not given;
                               // a window run plays until closed)
  float frameSeconds = 1.0f / 60.0f;  // --dt: seconds per headless frame
  std::uint64_t seed = 1;      // --seed: the random source's seed (headless; a window run seeds from the clock)
  std::string script;          // --script: pointer steps and clock jumps for a headless run
  std::string screenshot;      // --screenshot: PNG of the last frame (a window run needs --frames)
  bool digest = false;         // --digest: print the saved game's digest (SaveDigest) when a headless run ends
  std::string dataDir;         // --data-dir: the game's tables and language files
  std::string scene;           // --scene: the first scene (scenes.h; FirstScene when not given)
};

// The settings above, for the game's catalog.
engine::SettingGroup RunSettingGroup();

// Reads the options; throws engine::SettingsError naming the settings that do not go together.
// defaultDataDir is the data folder when no setting names one (the program knows where its own is).
RunOptions ReadRunOptions(const engine::Settings& settings, std::string_view defaultDataDir = "data");

}  // namespace app
