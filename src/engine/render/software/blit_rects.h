#pragma once
// Which texels land on which pixels when a copy is clipped, by SDL 2.26's rules: a copy at its
// own size is cut to the texture and to the clip in whole pixels; a stretched copy is cut in
// real numbers and both rectangles rounded, so the part inside the clip is stretched again on its
// own (a sprite half out of a scroll view keeps SDL's look to the pixel).

#include "engine/render/software/pixels.h"

namespace engine::software {

struct BlitRects {
  PixelRect source;  // texels
  PixelRect target;  // pixels, the same size as `source` for an unstretched copy
  bool IsEmpty() const { return source.IsEmpty() || target.IsEmpty(); }
};

// `from` of a `texture_w` x `texture_h` texture copied unstretched with its corner at
// (`to_x`, `to_y`), cut to the texture and to `clip`.
BlitRects ClipCopy(int texture_w, int texture_h, PixelRect from, int to_x, int to_y, PixelRect clip);

// `from` stretched over `to`, cut to the texture and to `clip`.
BlitRects ClipStretchedCopy(int texture_w, int texture_h, PixelRect from, PixelRect to, PixelRect clip);

}  // namespace engine::software
