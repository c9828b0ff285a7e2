#pragma once

#include <string>
#include <string_view>

#include "engine/fadable.h"
#include "engine/scene/text_label.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// A UI text. It sits in its rect by the style's alignment: centred, or against the rect's left
// or right edge, always centred vertically. Its label is rendered once and again only when the
// text or style changes. Texts let presses through unless raycastTarget is set.
class Text : public UIRect, public Fadable {
 public:
  Text() : UIRect(false) {}

  Color color = kWhite;  // tint of the glyphs (an outline stays black); its alpha multiplies alpha()
  // A text wider than its rect is drawn smaller, down to the rect's width: for a caption whose
  // translations run longer than the ribbon or button it sits on. Off: a text keeps its size.
  bool shrinkToFit = false;

  // Changes the text (UTF-8); the same text again costs nothing.
  void SetText(std::string_view text) { label_.SetText(text); }
  const std::string& text() const { return label_.text(); }
  // Size, weight, wrap width, alignment and outline of the glyphs.
  void SetStyle(const TextStyle& style) { label_.SetStyle(style); }
  const TextStyle& style() const { return label_.style(); }
  // Logical pixels the text takes at scale 1, known once it has been drawn ({0, 0} before).
  PointF renderedSize() { return label_.RenderedSize(); }
  // Logical pixels its glyphs take at scale 1, the widest line by all lines (a wrapped text draws
  // as wide as its wrap width), rendering it into texts first if needed: known in the frame the
  // text changed, before the text itself is drawn.
  PointF Measure(TextCache& texts) { return label_.Measure(texts); }

  float alpha() const override { return alpha_; }
  // Opacity 0..1 (clamped), multiplied with the colour's alpha and the enclosing groups.
  void SetAlpha(float alpha) override;

  void DrawUI(RenderContext& context, const UIPaint& paint) override;
  void OnDestroy() override { label_.Release(); }

 private:
  TextLabel label_;
  float alpha_ = 1;
};

}  // namespace engine
