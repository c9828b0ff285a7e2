#include "engine/scene/world_text.h"

#include <cmath>

#include "engine/scene/render_context.h"

namespace engine {

void WorldText::Draw(RenderContext& context, const Camera& camera) {
  const ScreenPlacement place = PlaceOnScreen(transform(), camera);
  // Texts take one scale: the mean of the two axes keeps a uniform scale tween exact.
  const float scale = 0.5f * (std::fabs(place.scale.x) + std::fabs(place.scale.y));
  if (scale <= 0) return;
  label_.Draw(context.texts(), {.position = place.centre,
                                .pivot = pivot,
                                .scale = scale,
                                .rotation_degrees = place.rotation,
                                .color = color,
                                .alpha = alpha()});
}

}  // namespace engine
