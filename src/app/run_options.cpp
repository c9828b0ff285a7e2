#include "app/run_options.h"

#include <string>

#include "engine/settings.h"

namespace app {

RunOptions ReadRunOptions(const engine::Settings& settings, std::string_view defaultDataDir) {
  RunOptions options;
  options.help = settings.GetBool("help", false);
  options.headless = settings.GetBool("headless", false);
  options.frames = settings.GetInt("frames", options.headless ? 600 : 0);
  options.frameSeconds = settings.GetFloat("dt", options.frameSeconds);
  options.seed = static_cast<std::uint64_t>(settings.GetInt("seed", static_cast<int>(options.seed)));
  options.script = settings.GetText("script", "");
  options.screenshot = settings.GetText("screenshot", "");
  options.digest = settings.GetBool("digest", false);
  options.dataDir = settings.GetText("data-dir", defaultDataDir);
  if (options.frames < 0 || (options.headless && options.frames == 0)) {
    throw engine::SettingsError("--frames must be at least 1");
  }
  if (!(options.frameSeconds > 0.0f && options.frameSeconds <= 1.0f)) {
    throw engine::SettingsError("--dt must be a frame time in seconds above 0 and at most 1");
  }
  if (!options.headless && !options.script.empty()) {
    throw engine::SettingsError("--script drives a headless run: add --headless");
  }
  if (!options.headless && options.digest) {
    throw engine::SettingsError("--digest fingerprints the save of a headless run: add --headless");
  }
  if (!options.headless && !options.screenshot.empty() && options.frames == 0) {
    throw engine::SettingsError("--screenshot in a window needs --frames to say when to take it");
  }
  return options;
}

const char* RunOptionsHelp() {
  return "Usage: squadron [options]\n"
         "  --headless            run with no window: fixed frame time, fake clock\n"
         "  --frames N            frames to play, then quit (headless: 600; window: until closed)\n"
         "  --dt S                seconds per headless frame (0.016667)\n"
         "  --seed N              seed of the random source (1)\n"
         "  --script FILE         headless pointer steps: '<frame> press|move|release <x> <y>' or\n"
         "                        '<frame> clock <seconds>' (screen points in logical pixels)\n"
         "  --screenshot FILE     save the last frame as a PNG\n"
         "  --digest              print the digest of the saved game when a headless run ends: the\n"
         "                        same seed and script give the same digest\n"
         "  --save-dir DIR        folder of the saved game (default: the user's data folder)\n"
         "  --data-dir DIR        folder of the game's tables and language files\n"
         "  --scene NAME          the first scene: Scene-Loading (the loading screen, then the game;\n"
         "                        the default in a window), Scene-Dev (the game; the headless default)\n"
         "                        or showcase\n"
         "  --config FILE         settings file (default: settings.ini in the user's config folder)\n"
         "Every setting can also come from the environment (SQUADRON_SAVE_DIR, ...) or the settings file.\n";
}

}  // namespace app
