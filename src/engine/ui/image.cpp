/*
 * Draws a picture through the canvas. DrawUI combines the image's own colour and alpha with those
 * of the paint and hands them to DrawArt, which takes one of three paths: a filled rectangle
 * without art, a nine-slice when sliceBorder is set, or a single texture.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/scene/render_context.h"
#include "engine/scene/screen_flip.h"
#include "engine/transform.h"

namespace engine {

void Image::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

RectF FilledPart(const RectF& rect, Fill fill, float amount) {
  const float kept = std::clamp(amount, 0.0f, 1.0f);
  switch (fill) {
    case Fill::None: return rect;
    case Fill::FromLeft: return {rect.x, rect.y, rect.w * kept, rect.h};
    // Position and width change together so that the right edge stays put: x 10, w 200 and 0.25
    // kept give x 160 and w 50.
    case Fill::FromRight: return {rect.x + rect.w * (1 - kept), rect.y, rect.w * kept, rect.h};
    case Fill::FromTop: return {rect.x, rect.y, rect.w, rect.h * kept};
    case Fill::FromBottom: return {rect.x, rect.y + rect.h * (1 - kept), rect.w, rect.h * kept};
  }
  // Reached only by a value outside the enumerators, which shows the whole rect.
  return rect;
}

void Image::DrawUI(RenderContext& context, const UIPaint& paint) {
  DrawArt(context, ScreenRect(), MultiplyColors(color, paint.tint), alpha_ * paint.alpha);
}

void Image::DrawArt(RenderContext& context, const RectF& rect, Color tint, float opacity) {
  if (rect.w <= 0 || rect.h <= 0) return;
  Canvas& canvas = context.canvas();
  const ArtId id = art.Resolve(context.art());
  if (id.IsNone()) {
    if (!art.IsEmpty()) return;  // named art that is not registered shows nothing, not a box
    const RectF part = fillMethod == Fill::None ? rect : FilledPart(rect, fillMethod, fillAmount_);
    if (part.w > 0 && part.h > 0) canvas.FillRect(part, WithAlpha(tint, opacity));
    return;
  }
  const TextureHandle texture = context.art().Texture(id);
  if (sliceBorder > 0) {
    const Vec2 scale = transform().lossyScale();
    // The smaller axis scale sets one border size for both axes: 12 texels at scale (2, -0.5) give
    // 6.
    const float border = static_cast<float>(sliceBorder) * std::min(std::fabs(scale.x), std::fabs(scale.y));
    canvas.DrawNineSlice(texture, {.dest = rect, .border_texels = sliceBorder, .border_size = border, .tint = tint,
                                   .alpha = opacity});
    return;
  }
  // The whole rect is passed along with the fill settings, unlike the plain rectangle, which is
  // cut by FilledPart first.
  canvas.DrawTexture(texture, {.centre = rect.Centre(),
                               .size = {rect.w, rect.h},
                               .rotation_degrees = transform().rotation(),
                               .tint = tint,
                               .alpha = opacity,
                               .flip = MirroredBy(flip, transform().lossyScale()),
                               .fill = fillMethod,
                               .fill_amount = fillAmount_});
}

}  // namespace engine
