#pragma once
// Where a sprite's pixels come from and where they land, once fill and flip are applied.
// Kept apart from the canvas so the clipping arithmetic is testable without a renderer.

#include "engine/render/draw_types.h"

namespace engine {

// Everything about one textured draw. Designated initialisers read best:
// canvas.DrawTexture(icon, {.centre = {270, 480}, .size = {64, 64}, .alpha = 0.5f}).
struct SpriteDraw {
  PointF centre{};             // logical pixels
  PointF size{};               // logical pixels; {0, 0} uses the source size
  float rotation_degrees = 0;  // clockwise on screen, about the sprite's centre
  Color tint = kWhite;         // multiplies the texture colour
  float alpha = 1;             // 0..1, multiplies the tint's alpha
  Flip flip = Flip::None;
  Fill fill = Fill::None;      // clip to show `fill_amount` of the sprite
  float fill_amount = 1;       // 0..1
  RectF source{};              // texture pixels to draw; w == 0 means the whole texture
};

struct TexelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const TexelRect&, const TexelRect&) = default;
};

// The clipped draw: texels `source` stretched over `dest`, rotated about `pivot` (relative to
// dest's top-left corner, so that a partial fill turns about the whole sprite's centre).
struct SpriteQuad {
  TexelRect source{};
  RectF dest{};
  PointF pivot{};
  bool visible = false;  // false when the fill amount or a size is zero
};

// Applies source, fill and flip of `draw` to a texture of `texture_w` x `texture_h` texels. The
// fill is rounded to whole texels and the destination follows the rounding, so a bar never
// stretches its last texel.
SpriteQuad ComputeSpriteQuad(const SpriteDraw& draw, int texture_w, int texture_h);

}  // namespace engine
