/*
 * Drives the game in real time in a window. Each pass checks for a quit, forwards window events,
 * plays a frame with the time since the last one, draws, presents and sleeps off the rest. The
 * session quits after the loop, whichever condition ended it.
 */
#include <SDL.h>

#include <algorithm>
#include <string>

#include "app/game_session.h"
#include "app/play.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "app/window_events.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/quit_signals.h"
#include "engine/render/window.h"
#include "engine/time.h"
#include "foundation/version.h"

namespace app {

int PlayInWindow(const engine::Settings& settings, const RunOptions& options) {
  engine::Window window({.title = std::string(Version::productName)});
  Presentation presentation(settings, window);
  RegisterSceneArt(presentation.art());
  GameSession session(settings, options);
  engine::Engine& engine = session.engine();
  presentation.PrepareDuringLoads(engine);

  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  long long frames = 0;
  // A frame limit of 0 means no limit. The quit checks come first, so no frame starts once either
  // says stop.
  while (engine::QuitSignal() == 0 && ForwardWindowEvents(window, engine) &&
         (options.frames == 0 || frames < options.frames)) {
    ++frames;
    const Uint64 now = SDL_GetPerformanceCounter();
    session.Frame(static_cast<float>(static_cast<double>(now - last) / ticksPerSecond));
    last = now;
    presentation.Draw(engine);
    if (frames == options.frames && !options.screenshot.empty()) presentation.canvas().SaveScreenshot(options.screenshot);
    presentation.canvas().Present();
    // Sleep off what is left of the frame the game aims for (60, or 30 to save battery).
    const double frameSeconds = 1.0 / std::max(engine::TimeOf(engine).targetFrameRate, 1);
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
    // The test keeps a late frame's negative remainder out of the unsigned cast. The cast drops
    // part milliseconds: at 60 frames a second with 5 ms spent, 11.67 becomes 11.
    if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
  }
  session.Quit();
  return engine::QuitExitCode();
}

}  // namespace app
