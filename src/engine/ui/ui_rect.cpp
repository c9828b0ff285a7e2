/*
 * Computes an element's upright screen rect and multiplies colours channel by channel.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>

#include "engine/transform.h"

namespace engine {

RectF UIRect::ScreenRect() const {
  const Vec2 centre = transform().position();
  const Vec2 scale = transform().lossyScale();
  return RectF::Centred({centre.x, centre.y}, {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)});
}

Color MultiplyColors(Color a, Color b) {
  const auto product = [](std::uint8_t x, std::uint8_t y) {
    // Adding 127 rounds to nearest: 200 by 200 gives 40127 / 255 = 157, where plain division gives
    // 156. White changes nothing.
    return static_cast<std::uint8_t>((static_cast<unsigned>(x) * y + 127u) / 255u);
  };
  return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

}  // namespace engine
