#pragma once

#include "engine/render/draw_types.h"

#include <cstdint>

namespace engine {

enum class WindowEventKind : std::uint8_t {
  Quit,         // the window was closed or the program was asked to end
  Resized,      // the window changed size; the letterbox follows on the next frame
  PointerDown,  // a mouse button (or a finger, which SDL reports as the left button) went down
  PointerUp,    // it went up
  PointerMove,  // the pointer moved, pressed or not
  Back,         // the back key: Esc (or a phone's back button)
  AppPaused,    // minimised or sent to the background
  AppResumed,   // restored or back in the foreground
};

// One event of the frame, plain data for the input layer. Pointer positions are logical pixels
// (they may lie outside the logical screen when the pointer is over a letterbox bar).
struct WindowEvent {
  WindowEventKind kind = WindowEventKind::Quit;
  PointF position{};
  std::uint8_t button = 0;  // 1 left, 2 middle, 3 right; 0 for non-button events
};

}  // namespace engine
