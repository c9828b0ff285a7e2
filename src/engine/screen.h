#pragma once

#include "engine/render/draw_types.h"

namespace engine {

// The logical screen the UI is laid out on, in logical pixels (origin top-left, y down), and the
// part of it that no notch, rounded corner or system bar covers. A desktop window has none of
// those: its safe area is the whole screen. A phone's platform layer sets the safe area it reports.
struct Screen {
  float width = 540.0f;
  float height = 960.0f;
  RectF safeArea{0.0f, 0.0f, 540.0f, 960.0f};
};

}  // namespace engine
