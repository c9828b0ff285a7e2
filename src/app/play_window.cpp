#include <SDL.h>

#include <algorithm>
#include <string>

#include "app/game_session.h"
#include "app/play.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/quit_signals.h"
#include "engine/render/window.h"
#include "engine/time.h"
#include "foundation/version.h"

namespace app {
namespace {

// Hands the window's events of one frame to the engine; false when the window was closed.
bool ForwardEvents(engine::Window& window, engine::Engine& engine) {
  for (const engine::WindowEvent& event : window.PumpEvents()) {
    const engine::Vec2 at{event.position.x, event.position.y};
    switch (event.kind) {
      case engine::WindowEventKind::Quit:
        return false;
      case engine::WindowEventKind::PointerDown:
        if (event.button == 1) engine.input().Feed({engine::PointerPhase::Down, at});
        break;
      case engine::WindowEventKind::PointerUp:
        if (event.button == 1) engine.input().Feed({engine::PointerPhase::Up, at});
        break;
      case engine::WindowEventKind::PointerMove:
        engine.input().Feed({engine::PointerPhase::Move, at});
        break;
      case engine::WindowEventKind::Back:
        engine.input().FeedBack();
        break;
      case engine::WindowEventKind::AppPaused:
        engine.input().Reset();
        engine.NotifyApplicationPause(true);
        break;
      case engine::WindowEventKind::AppResumed:
        engine.NotifyApplicationPause(false);
        break;
      case engine::WindowEventKind::Resized:
        break;
    }
  }
  return true;
}

}  // namespace

int PlayInWindow(const engine::Settings& settings, const RunOptions& options) {
  engine::Window window({.title = std::string(Version::productName)});
  Presentation presentation(settings, window);
  RegisterSceneArt(presentation.art());
  GameSession session(settings, options);
  engine::Engine& engine = session.engine();

  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  long long frames = 0;
  while (engine::QuitSignal() == 0 && ForwardEvents(window, engine) &&
         (options.frames == 0 || frames < options.frames)) {
    ++frames;
    const Uint64 now = SDL_GetPerformanceCounter();
    session.Frame(static_cast<float>(static_cast<double>(now - last) / ticksPerSecond));
    last = now;
    presentation.Draw(engine);
    if (frames == options.frames && !options.screenshot.empty()) presentation.canvas().SaveScreenshot(options.screenshot);
    presentation.canvas().Present();
    // Sleep off what is left of the frame the game aims for (60, or 30 to save battery).
    const double frameSeconds = 1.0 / std::max(engine.time().targetFrameRate, 1);
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
    if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
  }
  session.Quit();
  return engine::QuitExitCode();
}

}  // namespace app
