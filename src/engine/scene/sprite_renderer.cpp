/*
 * Draws a sprite's art at its object's place on the screen. Draw resolves the art, places the
 * transform through the camera and works out the size in pixels, then leaves early when nothing
 * would show.
 */
#include "engine/scene/sprite_renderer.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/scene/render_context.h"
#include "engine/scene/screen_flip.h"

namespace engine {

void SpriteRenderer::Draw(RenderContext& context, const Camera& camera) {
  ArtCache& cache = context.art();
  const ArtId id = art.Resolve(cache);
  if (id.IsNone()) return;
  const ScreenPlacement place = PlaceOnScreen(transform(), camera);
  // The camera's zoom counts only for a set size: {2, 1} at 50 pixels per unit gives 100 by 50,
  // while the art's own size ignores it.
  const PointF unscaled = size == Vec2{} ? PointF{static_cast<float>(cache.Width(id)), static_cast<float>(cache.Height(id))}
                                         : PointF{size.x * place.pixelsPerUnit, size.y * place.pixelsPerUnit};
  // Size drops the scale's sign here; MirroredBy below turns it into a flip.
  const PointF pixels{unscaled.x * std::fabs(place.scale.x), unscaled.y * std::fabs(place.scale.y)};
  if (pixels.x <= 0 || pixels.y <= 0) return;
  // Skip what is surely off the screen: a turned sprite stays within its half diagonal.
  const Canvas& canvas = context.canvas();
  // A 60 by 80 sprite reaches 50 pixels from its centre at any angle.
  const float reach = 0.5f * std::hypot(pixels.x, pixels.y);
  if (place.centre.x + reach < 0 || place.centre.y + reach < 0 || place.centre.x - reach > static_cast<float>(canvas.Width()) ||
      place.centre.y - reach > static_cast<float>(canvas.Height())) {
    return;
  }
  context.canvas().DrawTexture(cache.Texture(id), {.centre = place.centre,
                                                   .size = pixels,
                                                   .rotation_degrees = place.rotation,
                                                   .tint = color,
                                                   .alpha = alpha(),
                                                   .flip = MirroredBy(flip, place.scale)});
}

}  // namespace engine
