/*
 * Places and scales a text's label from its rect, its transform and the inherited paint, working
 * everything out afresh at each draw.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/render_context.h"
#include "engine/transform.h"

namespace engine {

void Text::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void Text::DrawUI(RenderContext& context, const UIPaint& paint) {
  const Vec2 scale = transform().lossyScale();
  // The label takes a single scale, so unequal axes are averaged: 2 by 1 draws at 1.5.
  float textScale = 0.5f * (std::fabs(scale.x) + std::fabs(scale.y));
  if (textScale <= 0) return;
  if (shrinkToFit && size.x > 0) {
    const float width = Measure(context.texts()).x;
    // Both widths are at scale 1: 200 wide in a rect of 100 halves textScale.
    if (width > size.x) textScale *= size.x / width;
  }
  float pivotX = 0.5f;
  if (style().align == TextAlign::Left) pivotX = 0;
  if (style().align == TextAlign::Right) pivotX = 1;
  // The anchor on the rect's edge turns with the element.
  const float rotation = transform().rotation();
  // Left gives -0.5: a 100 wide rect at scale 2 is anchored 100 pixels left of centre.
  const Vec2 anchor = transform().position() + Vec2{(pivotX - 0.5f) * size.x * std::fabs(scale.x), 0}.Rotated(rotation);
  label_.Draw(context.texts(), {.position = {anchor.x, anchor.y},
                                .pivot = {pivotX, 0.5f},
                                .scale = textScale,
                                .rotation_degrees = rotation,
                                .color = MultiplyColors(color, paint.tint),
                                .alpha = alpha_ * paint.alpha});
}

}  // namespace engine
