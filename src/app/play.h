#pragma once

namespace engine {
class Settings;
}

namespace app {

struct RunOptions;

// Plays the game with no window for the options' frames, then saves the screenshot and prints the
// saved game's digest if asked. Returns the process exit code.
int PlayHeadless(const engine::Settings& settings, const RunOptions& options);

// Plays the game in a window until it is closed. Returns the process exit code.
int PlayInWindow(const engine::Settings& settings, const RunOptions& options);

}  // namespace app
