#pragma once
// The desktop window: a resizable SDL2 window showing the fixed logical screen letterboxed.

#include "engine/render/draw_types.h"
#include "engine/render/window_event.h"

#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct Letterbox;

struct WindowDef {
  std::string title = "Game";
  int logical_width = 540;   // logical pixels the game lays out in
  int logical_height = 960;
  int width = 540;           // initial window size in screen points
  int height = 960;
  bool resizable = true;
};

class Window {
 public:
  // Opens the window; throws RenderError when SDL video or the window cannot be created.
  explicit Window(const WindowDef& def = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Maps a position in window points (mouse coordinates) to logical pixels.
  PointF ToLogical(int window_x, int window_y) const;

  // The letterbox for the current window size, in window points.
  Letterbox CurrentLetterbox() const;

  // Reads every pending SDL event and returns this frame's events (the list is reused, so the
  // reference is valid until the next call).
  const std::vector<WindowEvent>& PumpEvents();

  void SetTitle(const std::string& title);
  int LogicalWidth() const { return logical_width_; }
  int LogicalHeight() const { return logical_height_; }

  // For the drawing backend only.
  SDL_Window* Native() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  int logical_width_;
  int logical_height_;
  std::vector<WindowEvent> events_;
};

}  // namespace engine
