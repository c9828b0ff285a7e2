#include "engine/render/nine_slice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Start and length of the three spans along one axis.
struct Spans {
  float start[3];
  float length[3];
};

Spans Split(float origin, float total, float border) {
  const float middle = std::max(0.0f, total - 2 * border);
  return {{origin, origin + border, origin + border + middle}, {border, middle, border}};
}

// The spans of the destination with their edges on whole pixels. A renderer cuts each part's start
// and length to whole pixels on its own, so parts at fractional places (a panel scaling in) would
// leave a pixel line of background between them; parts whose edges are whole meet exactly.
Spans SplitOnPixels(float origin, float total, float border) {
  const Spans exact = Split(origin, total, border);
  const float edges[4] = {std::round(exact.start[0]), std::round(exact.start[1]), std::round(exact.start[2]),
                          std::round(exact.start[2] + exact.length[2])};
  Spans snapped{};
  for (int span = 0; span < 3; ++span) {
    snapped.start[span] = edges[span];
    snapped.length[span] = edges[span + 1] - edges[span];
  }
  return snapped;
}

}  // namespace

std::array<NineSlicePart, 9> ComputeNineSlice(const NineSliceDraw& draw, int texture_w, int texture_h) {
  const int texel_border = std::clamp(draw.border_texels, 0, std::min(texture_w, texture_h) / 2);
  const float size = std::clamp(draw.border_size, 0.0f, std::min(draw.dest.w, draw.dest.h) * 0.5f);
  const Spans tx = Split(0, static_cast<float>(texture_w), static_cast<float>(texel_border));
  const Spans ty = Split(0, static_cast<float>(texture_h), static_cast<float>(texel_border));
  const Spans dx = SplitOnPixels(draw.dest.x, draw.dest.w, size);
  const Spans dy = SplitOnPixels(draw.dest.y, draw.dest.h, size);
  std::array<NineSlicePart, 9> parts{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      parts[static_cast<std::size_t>(row * 3 + column)] = {
          {static_cast<int>(tx.start[column]), static_cast<int>(ty.start[row]),
           static_cast<int>(tx.length[column]), static_cast<int>(ty.length[row])},
          {dx.start[column], dy.start[row], dx.length[column], dy.length[row]}};
    }
  }
  return parts;
}

}  // namespace engine
