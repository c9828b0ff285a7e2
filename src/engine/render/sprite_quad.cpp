#include "engine/render/sprite_quad.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool HasFlip(Flip value, Flip bit) {
  return (static_cast<unsigned>(value) & static_cast<unsigned>(bit)) != 0;
}

// Clips one axis in place: keeps `amount` of the texel span [texel_first, +texel_count) and the
// matching part of the screen span [screen_first, +screen_length), the visible part growing from
// the low end of the screen axis when `from_low`. `mirrored` says the texture runs against the
// screen axis.
void ClipAxis(int& texel_first, int& texel_count, float& screen_first, float& screen_length,
              float amount, bool from_low, bool mirrored) {
  const int length = texel_count;
  const int count = static_cast<int>(std::lround(static_cast<float>(length) * amount));
  const float fraction = length > 0 ? static_cast<float>(count) / static_cast<float>(length) : 0;
  // The texels shown sit at the low end of the texture when the visible screen part and the
  // texture's low end are on the same side.
  if (from_low == mirrored) texel_first += length - count;
  texel_count = count;
  if (!from_low) screen_first += screen_length * (1 - fraction);
  screen_length *= fraction;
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
    ClipAxis(quad.source.x, quad.source.w, quad.dest.x, quad.dest.w, amount, draw.fill == Fill::FromLeft,
             HasFlip(draw.flip, Flip::Horizontal));
  } else if (draw.fill != Fill::None) {
    // Screen y grows downwards, so "from the top" is the low end of the axis.
    ClipAxis(quad.source.y, quad.source.h, quad.dest.y, quad.dest.h, amount, draw.fill == Fill::FromTop,
             HasFlip(draw.flip, Flip::Vertical));
  }
  quad.pivot = {draw.centre.x - quad.dest.x, draw.centre.y - quad.dest.y};
  quad.visible = quad.source.w > 0 && quad.source.h > 0 && quad.dest.w > 0 && quad.dest.h > 0;
  return quad;
}

}  // namespace engine
