#pragma once
// Stretching a panel texture to any size without stretching its corners: the texture is cut
// into 3 x 3 parts by a border; corners keep their size, edges stretch along one axis, the
// middle along both. One rounded-rect texture then serves dialogs of every size.

#include "engine/render/draw_types.h"
#include "engine/render/sprite_quad.h"

#include <array>

namespace engine {

struct NineSliceDraw {
  RectF dest{};             // logical pixels
  int border_texels = 8;    // width of the fixed border in the texture
  float border_size = 8;    // width the border is drawn at, in logical pixels
  Color tint = kWhite;
  float alpha = 1;          // 0..1
};

struct NineSlicePart {
  TexelRect source{};
  RectF dest{};
};

// The nine parts, row by row from the top-left; a border wider than half the texture or the
// destination shrinks to fit, and empty parts have zero size. The parts' edges are rounded to whole
// pixels, so that neighbouring parts meet without a gap wherever the destination lies.
std::array<NineSlicePart, 9> ComputeNineSlice(const NineSliceDraw& draw, int texture_w, int texture_h);

}  // namespace engine
