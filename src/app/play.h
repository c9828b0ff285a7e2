#pragma once

#include <functional>

namespace engine {
class Settings;
}

namespace app {

class GameSession;
struct RunOptions;

// Called after each headless frame with the session and the frames played so far, for a test or a
// soak run that watches the game as it plays.
using FrameObserver = std::function<void(GameSession& session, long long framesPlayed)>;

// Plays the game with no window for the options' frames, or until a quit signal (engine/quit_signals.h),
// then saves the game, and the screenshot if asked and every frame was played; prints the saved
// game's digest if asked. Returns the process exit code (engine::QuitExitCode).
int PlayHeadless(const engine::Settings& settings, const RunOptions& options, const FrameObserver& afterFrame = {});

// Plays the game in a window until it is closed, its frames are played or a quit signal comes, then
// saves the game. Returns the process exit code (engine::QuitExitCode).
int PlayInWindow(const engine::Settings& settings, const RunOptions& options);

}  // namespace app
