#pragma once
// Fitting the fixed logical screen (portrait 540 x 960 by default) into a window of any size:
// uniform scale, centred, black bars on the two spare sides.

#include "engine/render/draw_types.h"

namespace engine {

struct Letterbox {
  float scale = 1;     // output pixels per logical pixel
  float offset_x = 0;  // output pixels left of the logical screen
  float offset_y = 0;  // output pixels above the logical screen

  // Maps a point in output pixels to logical pixels; points on the bars map outside the screen.
  PointF ToLogical(float output_x, float output_y) const {
    return {(output_x - offset_x) / scale, (output_y - offset_y) / scale};
  }
  // Maps a point in logical pixels to output pixels.
  PointF ToOutput(PointF logical) const {
    return {logical.x * scale + offset_x, logical.y * scale + offset_y};
  }
};

// The letterbox of a `logical_w` x `logical_h` screen in an `output_w` x `output_h` area.
// An empty output area (a minimised window) gives scale 1 and no offset.
Letterbox ComputeLetterbox(int output_w, int output_h, int logical_w, int logical_h);

}  // namespace engine
