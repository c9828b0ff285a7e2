/*
 * Turns one frame's batch of window events into engine input and pause notices, in the order
 * PumpEvents returns them. Presses and releases count only for button 1, while moves pass whatever
 * is held. A quit returns false at once, so events behind it in the batch are not handed on.
 */
#include "app/window_events.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/window.h"

namespace app {

bool ForwardWindowEvents(engine::Window& window, engine::Engine& engine) {
  for (const engine::WindowEvent& event : window.PumpEvents()) {
    const engine::Vec2 at{event.position.x, event.position.y};
    switch (event.kind) {
      case engine::WindowEventKind::Quit:
        return false;
      case engine::WindowEventKind::PointerDown:
        if (event.button == 1) engine::InputOf(engine).Feed({engine::PointerPhase::Down, at});
        break;
      case engine::WindowEventKind::PointerUp:
        if (event.button == 1) engine::InputOf(engine).Feed({engine::PointerPhase::Up, at});
        break;
      case engine::WindowEventKind::PointerMove:
        engine::InputOf(engine).Feed({engine::PointerPhase::Move, at});
        break;
      case engine::WindowEventKind::Back:
        engine::InputOf(engine).FeedBack();
        break;
      case engine::WindowEventKind::AppPaused:
        // Reset comes before the notice, the order the web page's visibility handler keeps too, so
        // pause handlers run with the input already cleared.
        engine::InputOf(engine).Reset();
        engine::NotifyApplicationPause(engine, true);
        break;
      case engine::WindowEventKind::AppResumed:
        engine::NotifyApplicationPause(engine, false);
        break;
      case engine::WindowEventKind::Resized:
        break;
    }
  }
  return true;
}

}  // namespace app
