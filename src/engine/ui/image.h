#pragma once

#include "engine/fadable.h"
#include "engine/fillable.h"
#include "engine/scene/art_ref.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// A UI picture: registered art stretched over the rect, or, without art, a plain rectangle of
// the colour (dim masks, bars). It can show only part of itself (progress bars, timers) and
// blocks presses by default.
class Image : public UIRect, public Fadable, public Fillable {
 public:
  Image() : UIRect(true) {}

  ArtRef art;                   // none: a plain rectangle
  Color color = kWhite;         // tint; its alpha multiplies alpha()
  Fill fillMethod = Fill::None; // which edge the visible part grows from
  Flip flip = Flip::None;
  // Texels of the art kept unstretched at each edge (a panel's rounded corners); 0 stretches the
  // whole picture. A sliced image ignores fill, flip and rotation.
  int sliceBorder = 0;

  float alpha() const override { return alpha_; }
  // Opacity 0..1 (clamped), multiplied with the colour's alpha and the enclosing groups.
  void SetAlpha(float alpha) override;
  float fillAmount() const override { return fillAmount_; }
  // The part shown when fillMethod is not None, 0..1 (clamped).
  void SetFillAmount(float amount) override;

  void DrawUI(RenderContext& context, const UIPaint& paint) override;
  // Draws this image's art (or its plain rectangle) over rect with tint and opacity instead of its
  // own: what a shadow or an outline of the picture draws.
  void DrawArt(RenderContext& context, const RectF& rect, Color tint, float opacity);

 private:
  float alpha_ = 1;
  float fillAmount_ = 1;
};

// The part of `rect` that shows `amount` (0..1) of it, growing from the edge `fill` names.
RectF FilledPart(const RectF& rect, Fill fill, float amount);

}  // namespace engine
