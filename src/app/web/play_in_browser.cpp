// PlayInWindow in a web page: the browser's animation frames drive the game instead of a loop
// (a page must hand control back after every frame), and the page being hidden or shown is the
// application's pause and resume.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <exception>

#include "app/play.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "app/web/page_game.h"
#include "app/window_events.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"

namespace app {
namespace {

PageGame* page = nullptr;  // the page keeps the game until it is closed; nothing runs after that

// A game frame per animation frame, or every other one when the game aims for 30 a second.
void FollowTargetFrameRate(PageGame& game) {
  const int interval = game.session->engine().time().targetFrameRate <= 30 ? 2 : 1;
  if (interval == game.swapInterval) return;
  game.swapInterval = interval;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
}

// An error escaping into the browser would leave the page's script half-run: it ends the game's
// frames instead and says why (page.js shows the line to the player).
template <class Body>
void Guarded(Body body) {
  try {
    body();
  } catch (const std::exception& error) {
    emscripten_cancel_main_loop();
    engine::LogError("squadron: {0}", error.what());
  }
}

void PlayFrame(void* user) {
  auto& game = *static_cast<PageGame*>(user);
  Guarded([&game] {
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
    constexpr double kAveraging = 1.0 / 30.0;
    game.frameWorkMs += (emscripten_get_now() - now - game.frameWorkMs) * kAveraging;
    FollowTargetFrameRate(game);
  });
}

// A hidden page gets no animation frames, and a phone may close it without a word: the pause path
// (which saves) runs now, from the browser's own event, and the saves go to IndexedDB at once.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
  auto& game = *static_cast<PageGame*>(user);
  const bool hidden = event->hidden != 0;
  Guarded([&game, hidden] {
    engine::Engine& engine = game.session->engine();
    engine.input().Reset();
    engine.NotifyApplicationPause(hidden);
  });
  if (hidden) {
    EM_ASM({ if (Module.squadronSaveNow) Module.squadronSaveNow(); });
  } else {
    // The time away is not a frame: the next one counts from now.
    game.lastFrameMs = emscripten_get_now();
  }
  return EM_FALSE;
}

}  // namespace

PageGame::PageGame(const engine::Settings& settings, const RunOptions& options)
    : window({.title = "Squadron"}), presentation(settings, window), lastFrameMs(emscripten_get_now()) {
  RegisterSceneArt(presentation.art());
  session = std::make_unique<GameSession>(settings, options);
  presentation.PrepareDuringLoads(session->engine());
}

PageGame* RunningPageGame() { return page; }

int PlayInWindow(const engine::Settings& settings, const RunOptions& options) {
  page = new PageGame(settings, options);
  emscripten_set_visibilitychange_callback(page, EM_FALSE, OnVisibilityChange);
  emscripten_set_main_loop_arg(PlayFrame, page, 0, EM_FALSE);
  return 0;
}

}  // namespace app
