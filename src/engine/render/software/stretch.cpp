#include "engine/render/software/stretch.h"

#include <cstdint>

namespace engine::software {
namespace {

constexpr int kWeightBits = 7;
constexpr std::uint32_t kWeightOne = 1u << kWeightBits;

// Where the pixels of one axis sample the texels: a 16.16 fixed-point position per pixel, and how
// many pixels at each end fall outside the texel centres and so repeat an edge texel.
struct AxisSampling {
  int first = 0;   // position of the first pixel, 16.16
  int step = 0;    // texels per pixel, 16.16
  int low_pad = 0;
  int high_pad = 0;
};

AxisSampling SampleAxis(int texels, int pixels) {
  AxisSampling axis;
  axis.step = static_cast<int>((static_cast<std::uint32_t>(texels) << 16) / static_cast<std::uint32_t>(pixels));
  // Half a step, rounded, puts the first pixel centre in texel space; half a texel back gives the
  // position of the texel to its left.
  axis.first = static_cast<int>((static_cast<std::int64_t>(axis.step) * 0x8000 + 0x8000) >> 16) - 0x8000;
  int position = axis.first;
  for (int i = 0; i < pixels; ++i) {
    if (position < 0) {
      ++axis.low_pad;
    } else if (static_cast<int>(static_cast<std::uint32_t>(position) >> 16) > texels - 2) {
      ++axis.high_pad;
    }
    position += axis.step;
  }
  return axis;
}

constexpr std::uint32_t Index(int position) { return static_cast<std::uint32_t>(position) >> 16; }
constexpr std::uint32_t Weight(int position) {
  return static_cast<std::uint32_t>(position >> (16 - kWeightBits)) & (kWeightOne - 1);
}

// Two texel columns, each in the upper and the lower of two rows.
struct TexelQuad {
  const std::uint32_t* upper_left;
  const std::uint32_t* upper_right;
  const std::uint32_t* lower_left;
  const std::uint32_t* lower_right;
};

// One output pixel: rows blended with `row_weight` (of the lower row) and kept at 15 bits, then
// columns with `column_weight` (of the right column).
std::uint32_t Sample(const TexelQuad& texels, std::uint32_t row_weight, std::uint32_t column_weight) {
  const std::uint32_t upper_weight = kWeightOne - row_weight;
  const std::uint32_t left_weight = kWeightOne - column_weight;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto channel = [shift](const std::uint32_t* texel) { return (*texel >> shift) & 0xffu; };
    const std::uint32_t left = channel(texels.upper_left) * upper_weight + channel(texels.lower_left) * row_weight;
    const std::uint32_t right = channel(texels.upper_right) * upper_weight + channel(texels.lower_right) * row_weight;
    out |= ((left * left_weight + right * column_weight) >> (2 * kWeightBits)) << shift;
  }
  return out;
}

TexelQuad Columns(const std::uint32_t* upper, const std::uint32_t* lower, long left, long right) {
  return {upper + left, upper + right, lower + left, lower + right};
}

}  // namespace

void StretchLinear(ConstPixelSpan source, PixelRect from, PixelSpan target) {
  if (target.width <= 0 || target.height <= 0 || from.IsEmpty()) return;
  const AxisSampling rows = SampleAxis(from.h, target.height);
  const AxisSampling columns = SampleAxis(from.w, target.width);
  const std::uint32_t* origin = source.Row(from.y) + from.x;
  int row_position = rows.first;
  for (int y = 0; y < target.height; ++y) {
    const bool inside = !(y < rows.low_pad || y > target.height - 1 - rows.high_pad);
    std::uint32_t row = Index(row_position);
    std::uint32_t row_weight = Weight(row_position);
    if (!inside) {
      row = y < rows.low_pad ? 0u : static_cast<std::uint32_t>(from.h - 1);
      row_weight = 0;
    }
    const std::uint32_t* upper = origin + static_cast<long>(row) * source.stride;
    const std::uint32_t* lower = inside ? upper + source.stride : upper;
    row_position += rows.step;

    std::uint32_t* out = target.Row(y);
    // Pixels left of the first texel centre show the first texel, those right of the last one
    // the last texel (SDL blends the last two texels wholly towards the last).
    const long last = from.w - 1;
    const TexelQuad first_texels = Columns(upper, lower, 0, from.w >= 2 ? 1 : 0);
    const TexelQuad last_texels = Columns(upper, lower, from.w >= 2 ? last - 1 : 0, last);
    int x = 0;
    for (; x < columns.low_pad; ++x) out[x] = Sample(first_texels, row_weight, 0);
    int column_position = columns.first + columns.low_pad * columns.step;
    const int middle_end = target.width - columns.high_pad;
    for (; x < middle_end; ++x) {
      const long column = Index(column_position);
      out[x] = Sample(Columns(upper, lower, column, column + 1), row_weight, Weight(column_position));
      column_position += columns.step;
    }
    for (; x < target.width; ++x) out[x] = Sample(last_texels, row_weight, kWeightOne);
  }
}

}  // namespace engine::software
