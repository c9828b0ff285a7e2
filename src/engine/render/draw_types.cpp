#include "engine/render/draw_types.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color WithAlpha(Color color, float alpha) {
  const float clamped = std::clamp(alpha, 0.0f, 1.0f);
  color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(color.a) * clamped));
  return color;
}

}  // namespace engine
