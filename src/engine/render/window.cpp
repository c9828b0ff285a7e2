/*
 * Owns the SDL video subsystem and one window, and turns SDL's event queue into the engine's own
 * events. PumpEvents empties the queue into a reused list, passing pointer positions through
 * ToLogical. That mapping works out the letterbox anew from the current window size, so there is
 * no stored one to update after a resize.
 */
#include "engine/render/window.h"

#include "engine/render/letterbox.h"
#include "engine/render/render_error.h"

#include <SDL.h>

namespace engine {

Window::Window(const WindowDef& def)
    : logical_width_(def.logical_width), logical_height_(def.logical_height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("SDL video could not start");
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             def.width, def.height, flags);
  // The destructor does not run when a constructor throws, so the subsystem started above is shut
  // down by hand. The error is built first, before the shutdown can touch SDL's error state.
  if (window_ == nullptr) {
    RenderError error = SdlFailure("The window could not be created");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
  }
  // Room for a busy frame of mouse motion, so that pumping does not allocate in steady play.
  events_.reserve(64);
}

Window::~Window() {
  // The window has to go before the video subsystem it belongs to.
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox Window::CurrentLetterbox() const {
  int width = 0;
  int height = 0;
  // This size is in window points, the unit of mouse events too. With high DPI allowed, the
  // drawable area can have more pixels than this.
  SDL_GetWindowSize(window_, &width, &height);
  return ComputeLetterbox(width, height, logical_width_, logical_height_);
}

PointF Window::ToLogical(int window_x, int window_y) const {
  return CurrentLetterbox().ToLogical(static_cast<float>(window_x), static_cast<float>(window_y));
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

const std::vector<WindowEvent>& Window::PumpEvents() {
  // Clearing keeps the capacity, so the room reserved in the constructor serves each frame.
  events_.clear();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        events_.push_back({.kind = WindowEventKind::Quit});
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        events_.push_back({.kind = WindowEventKind::AppPaused});
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        events_.push_back({.kind = WindowEventKind::AppResumed});
        break;
      case SDL_WINDOWEVENT:
        // SDL sends SIZE_CHANGED for resizes made by the program as well as by the user. The event
        // carries no size; readers ask CurrentLetterbox.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          events_.push_back({.kind = WindowEventKind::Resized});
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          events_.push_back({.kind = WindowEventKind::AppPaused});
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
          events_.push_back({.kind = WindowEventKind::AppResumed});
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // The position is mapped with the window size at the time of pumping, not at the time of
        // the click.
        events_.push_back({.kind = event.type == SDL_MOUSEBUTTONDOWN ? WindowEventKind::PointerDown
                                                                     : WindowEventKind::PointerUp,
                           .position = ToLogical(event.button.x, event.button.y),
                           .button = event.button.button});
        break;
      case SDL_KEYDOWN:
        // Esc stands for a phone's back button; a key held down repeats, which is not a press.
        if (event.key.repeat == 0 &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
          events_.push_back({.kind = WindowEventKind::Back});
        }
        break;
      case SDL_MOUSEMOTION:
        // Motions are not merged, so their order relative to presses and releases is kept.
        events_.push_back({.kind = WindowEventKind::PointerMove,
                           .position = ToLogical(event.motion.x, event.motion.y)});
        break;
      default:
        // Touch events arrive a second time as mouse events, which are the ones we keep.
        break;
    }
  }
  return events_;
}

}  // namespace engine
