/*
 * Draws the object's Image a second time, shifted and recoloured, following its current opacity.
 */
#include "engine/ui/drop_shadow.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/image.h"

namespace engine {

void DropShadow::DrawUI(RenderContext& context, const UIPaint& paint) {
  if (picture_ == nullptr) picture_ = gameObject().GetComponent<Image>();
  if (picture_ == nullptr || !picture_->enabled()) return;
  const Vec2 scale = transform().lossyScale();
  RectF rect = picture_->ScreenRect();
  // The absolute scale keeps the shadow on the same side when the object is mirrored.
  rect.x += effectDistance.x * std::fabs(scale.x);
  rect.y += effectDistance.y * std::fabs(scale.y);
  // Alpha goes into opacity instead: 110 of 255 gives about 0.43.
  const Color tint{effectColor.r, effectColor.g, effectColor.b, 255};
  const float opacity = picture_->alpha() * paint.alpha * static_cast<float>(effectColor.a) / 255.0f;
  picture_->DrawArt(context, rect, MultiplyColors(tint, paint.tint), opacity);
}

}  // namespace engine
