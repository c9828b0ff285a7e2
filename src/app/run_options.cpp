#include "app/run_options.h"

#include <string>

#include "engine/settings.h"

namespace app {

RunOptions ReadRunOptions(const engine::Settings& settings) {
  RunOptions options;
  options.help = settings.GetBool("help", false);
  options.headless = settings.GetBool("headless", false);
  options.frames = settings.GetInt("frames", static_cast<int>(options.frames));
  options.frameSeconds = settings.GetFloat("dt", options.frameSeconds);
  options.seed = static_cast<std::uint64_t>(settings.GetInt("seed", static_cast<int>(options.seed)));
  options.script = settings.GetText("script", "");
  options.screenshot = settings.GetText("screenshot", "");
  if (options.frames < 1) throw engine::SettingsError("--frames must be at least 1");
  if (!(options.frameSeconds > 0.0f && options.frameSeconds <= 1.0f)) {
    throw engine::SettingsError("--dt must be a frame time in seconds above 0 and at most 1");
  }
  if (!options.headless && (!options.script.empty() || !options.screenshot.empty())) {
    throw engine::SettingsError("--script and --screenshot drive a headless run: add --headless");
  }
  return options;
}

const char* RunOptionsHelp() {
  return "Usage: squadron [options]\n"
         "  --headless            run with no window: fixed frame time, fake clock\n"
         "  --frames N            frames a headless run plays (600)\n"
         "  --dt S                seconds per headless frame (0.016667)\n"
         "  --seed N              seed of the random source (1)\n"
         "  --script FILE         headless pointer steps: '<frame> press|move|release <x> <y>' or\n"
         "                        '<frame> clock <seconds>' (screen points in logical pixels)\n"
         "  --screenshot FILE     save the last headless frame as a PNG\n"
         "  --save-dir DIR        folder of the saved game (default: the user's data folder)\n"
         "  --data-dir DIR        folder of the game's tables and language files\n"
         "  --config FILE         settings file (default: settings.ini in the user's config folder)\n"
         "Every setting can also come from the environment (SQUADRON_SAVE_DIR, ...) or the settings file.\n";
}

}  // namespace app
