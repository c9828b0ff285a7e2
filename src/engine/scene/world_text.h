#pragma once

#include <string>
#include <string_view>

#include "engine/scene/text_label.h"
#include "engine/scene/world_drawable.h"

namespace engine {

// A text placed in the world (coin counters, damage numbers): it follows its object through the
// camera and turns with it, but keeps its font size in screen pixels times the transform's
// scale, whatever the camera's zoom, so it stays crisp. Tinted by the colour.
class WorldText : public WorldDrawable {
 public:
  PointF pivot{0.5f, 0.5f};  // the point of the text box placed at the object, 0..1 each way

  // Changes the text (UTF-8); the same text again costs nothing.
  void SetText(std::string_view text) { label_.SetText(text); }
  const std::string& text() const { return label_.text(); }
  // Size, weight, wrap width, line alignment and outline of the glyphs.
  void SetStyle(const TextStyle& style) { label_.SetStyle(style); }
  const TextStyle& style() const { return label_.style(); }

  void Draw(RenderContext& context, const Camera& camera) override;
  void OnDestroy() override { label_.Release(); }

 private:
  TextLabel label_;
};

}  // namespace engine
