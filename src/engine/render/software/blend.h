#pragma once
// The arithmetic of pixels landing on the canvas. The rules, including their rounding, are those
// of SDL 2.26's software renderer, which drew every frame before this canvas did: golden
// screenshots stay the same to the bit.
//   - A copy without a tint blends by the texel's alpha: colour = (s * a >> 8) + (d * (255 - a) >> 8),
//     alpha = (a * 255 >> 8) + (d.a * (255 - a) >> 8); a texel of alpha 0 leaves the pixel and one of
//     alpha 255 replaces it.
//   - A tinted copy first scales the texel by the tint (t / 255 per channel), premultiplies its
//     colour by its alpha, then lands as s + d * (255 - a) / 255, alpha included.
//   - A translucent fill premultiplies its colour once and lands as d * (255 - a) / 255 + c.
// Every division is a truncating integer division.

#include <cstdint>

#include "engine/render/draw_types.h"

namespace engine::software {

// Lands `count` texels of `source` on `target`; `tint` (alpha included) of kWhite is no tint.
void BlendRow(const std::uint32_t* source, std::uint32_t* target, int count, Color tint);

// Sets `count` pixels to `pixel`.
void FillRow(std::uint32_t* target, int count, std::uint32_t pixel);

// Lands a fill of `color` (blended by its alpha) on `count` pixels.
void BlendFillRow(std::uint32_t* target, int count, Color color);

// The word of an opaque or translucent colour.
inline std::uint32_t PackPixel(Color color) {
  return static_cast<std::uint32_t>(color.a) << 24 | static_cast<std::uint32_t>(color.r) << 16 |
         static_cast<std::uint32_t>(color.g) << 8 | color.b;
}

}  // namespace engine::software
