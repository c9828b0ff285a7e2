// PlayInWindow in a web page: the browser's animation frames drive the game instead of a loop
// (a page must hand control back after every frame), and the page being hidden or shown is the
// application's pause and resume.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <exception>
#include <memory>

#include "app/game_session.h"
#include "app/play.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "app/window_events.h"
#include "engine/log.h"
#include "engine/render/window.h"

namespace app {
namespace {

// Everything one page's game owns, for as long as the page lives.
struct PageGame {
  PageGame(const engine::Settings& settings, const RunOptions& options)
      : window({.title = "Squadron"}), presentation(settings, window) {
    RegisterSceneArt(presentation.art());
    session = std::make_unique<GameSession>(settings, options);
  }

  engine::Window window;
  Presentation presentation;
  std::unique_ptr<GameSession> session;  // after the presentation, whose caches outlive its objects
  double lastFrameMs = emscripten_get_now();
  int swapInterval = 1;  // animation frames per game frame
  long long frames = 0;
};

PageGame* page = nullptr;

// A game frame per animation frame, or every other one when the game aims for 30 a second.
void FollowTargetFrameRate(PageGame& game) {
  const int interval = game.session->engine().time().targetFrameRate <= 30 ? 2 : 1;
  if (interval == game.swapInterval) return;
  game.swapInterval = interval;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
}

void PlayFrame(void* user) {
  auto& game = *static_cast<PageGame*>(user);
  try {
    engine::Engine& engine = game.session->engine();
    if (!ForwardWindowEvents(game.window, engine)) {
      emscripten_cancel_main_loop();
      return;
    }
    const double now = emscripten_get_now();
    game.session->Frame(static_cast<float>((now - game.lastFrameMs) / 1000.0));
    game.lastFrameMs = now;
    game.presentation.Draw(engine);
    game.presentation.canvas().Present();
    ++game.frames;
    FollowTargetFrameRate(game);
  } catch (const std::exception& error) {
    // The page shows this line to the player (page.js).
    emscripten_cancel_main_loop();
    engine::LogError("squadron: {0}", error.what());
  }
}

// A hidden page gets no animation frames, and a phone may close it without a word: the pause path
// (which saves) runs now, from the browser's own event, and the saves go to IndexedDB at once.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
  auto& game = *static_cast<PageGame*>(user);
  engine::Engine& engine = game.session->engine();
  const bool hidden = event->hidden != 0;
  engine.input().Reset();
  engine.NotifyApplicationPause(hidden);
  if (hidden) {
    EM_ASM({ if (Module.squadronSaveNow) Module.squadronSaveNow(); });
  } else {
    // The time away is not a frame: the next one counts from now.
    game.lastFrameMs = emscripten_get_now();
  }
  return EM_FALSE;
}

}  // namespace

int PlayInWindow(const engine::Settings& settings, const RunOptions& options) {
  // The page keeps the game until it is closed; nothing runs after that to tear it down.
  page = new PageGame(settings, options);
  emscripten_set_visibilitychange_callback(page, EM_FALSE, OnVisibilityChange);
  emscripten_set_main_loop_arg(PlayFrame, page, 0, EM_FALSE);
  return 0;
}

}  // namespace app

// For the page's tests and measurements: the game frames played since the page started.
extern "C" EMSCRIPTEN_KEEPALIVE double squadron_frames_played() {
  return app::page != nullptr ? static_cast<double>(app::page->frames) : 0.0;
}
