/*
 * Scales colour channels in float, then rounds and narrows them back to eight bits.
 */
#include "engine/render/draw_types.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color WithAlpha(Color color, float alpha) {
  const float clamped = std::clamp(alpha, 0.0f, 1.0f);
  color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(color.a) * clamped));
  return color;
}

Color Shade(Color color, float factor) {
  const auto scale = [factor](std::uint8_t c) {
    // The clamp precedes the narrowing cast: 200 * 1.5 gives 300, kept as 255 instead of wrapping
    // to 44.
    return static_cast<std::uint8_t>(std::clamp(std::lround(static_cast<float>(c) * factor), 0L, 255L));
  };
  return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

}  // namespace engine
