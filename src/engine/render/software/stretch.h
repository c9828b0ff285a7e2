#pragma once
// Bilinear stretching of a texture to the size it is drawn at, with the arithmetic of SDL 2.26's
// software stretcher on SSE2 machines (7-bit weights, rows blended first at full precision): the
// canvas's stretched sprites keep the exact pixels SDL's renderer gave them.

#include "engine/render/software/pixels.h"

namespace engine::software {

// Stretches `from` (inside `source`) over the whole of `target`. Texel centres map to pixel
// centres; texels beyond the edges repeat the edge texels.
void StretchLinear(ConstPixelSpan source, PixelRect from, PixelSpan target);

}  // namespace engine::software
