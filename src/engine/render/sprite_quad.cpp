#include "engine/render/sprite_quad.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool HasFlip(Flip value, Flip bit) {
  return (static_cast<unsigned>(value) & static_cast<unsigned>(bit)) != 0;
}

// Along one axis: the visible texel span [first, first + count) of a source span of `length`
// texels, and the part of the screen span it covers, for a fill growing from the low end
// (`from_low`) of the screen axis. `mirrored` says the texture runs against the screen axis.
struct AxisClip {
  int first = 0;
  int count = 0;
  float screen_start = 0;  // fraction of the screen span
  float screen_length = 1;
};

AxisClip ClipAxis(int origin, int length, float amount, bool from_low, bool mirrored) {
  const int count = static_cast<int>(std::lround(static_cast<float>(length) * amount));
  const float fraction = length > 0 ? static_cast<float>(count) / static_cast<float>(length) : 0;
  AxisClip clip{.count = count, .screen_start = from_low ? 0 : 1 - fraction, .screen_length = fraction};
  // The texels shown sit at the low end of the texture when the visible screen part and the
  // texture's low end are on the same side.
  const bool texels_at_low_end = from_low != mirrored;
  clip.first = texels_at_low_end ? origin : origin + length - count;
  return clip;
}

}  // namespace

SpriteQuad ComputeSpriteQuad(const SpriteDraw& draw, int texture_w, int texture_h) {
  TexelRect source{0, 0, texture_w, texture_h};
  if (draw.source.w > 0 && draw.source.h > 0) {
    source = {static_cast<int>(std::lround(draw.source.x)), static_cast<int>(std::lround(draw.source.y)),
              static_cast<int>(std::lround(draw.source.w)), static_cast<int>(std::lround(draw.source.h))};
  }
  PointF size = draw.size;
  if (size.x == 0 && size.y == 0) size = {static_cast<float>(source.w), static_cast<float>(source.h)};
  const RectF whole = RectF::Centred(draw.centre, size);

  SpriteQuad quad{.source = source, .dest = whole, .pivot = {whole.w * 0.5f, whole.h * 0.5f}};
  const float amount = std::clamp(draw.fill_amount, 0.0f, 1.0f);
  const bool horizontal = draw.fill == Fill::FromLeft || draw.fill == Fill::FromRight;
  if (draw.fill != Fill::None && horizontal) {
    const AxisClip clip = ClipAxis(source.x, source.w, amount, draw.fill == Fill::FromLeft,
                                   HasFlip(draw.flip, Flip::Horizontal));
    quad.source.x = clip.first;
    quad.source.w = clip.count;
    quad.dest.x = whole.x + whole.w * clip.screen_start;
    quad.dest.w = whole.w * clip.screen_length;
  } else if (draw.fill != Fill::None) {
    // Screen y grows downwards, so "from the top" is the low end of the axis.
    const AxisClip clip = ClipAxis(source.y, source.h, amount, draw.fill == Fill::FromTop,
                                   HasFlip(draw.flip, Flip::Vertical));
    quad.source.y = clip.first;
    quad.source.h = clip.count;
    quad.dest.y = whole.y + whole.h * clip.screen_start;
    quad.dest.h = whole.h * clip.screen_length;
  }
  quad.pivot = {draw.centre.x - quad.dest.x, draw.centre.y - quad.dest.y};
  quad.visible = quad.source.w > 0 && quad.source.h > 0 && quad.dest.w > 0 && quad.dest.h > 0;
  return quad;
}

}  // namespace engine
