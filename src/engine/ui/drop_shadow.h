#pragma once

#include "engine/render/draw_types.h"
#include "engine/ui/ui_rect.h"
#include "engine/vec2.h"

namespace engine {

class Image;

// A shadow under the picture of its object: the Image's own art in one colour, drawn offset by
// effectDistance just before the picture. Add it to the object before the Image, so that it is
// drawn first; it draws nothing when the object has no Image. It takes no presses.
class DropShadow : public UIRect {
 public:
  // No area of its own, so that a button on the object is pressed only where its picture is.
  DropShadow() { size = {0.0f, 0.0f}; }

  Vec2 effectDistance{0.0f, 6.0f};     // logical pixels at scale 1, y down (6: a shadow below)
  Color effectColor{0, 0, 0, 110};     // its alpha multiplies the picture's opacity

  void DrawUI(RenderContext& context, const UIPaint& paint) override;

 private:
  Image* picture_ = nullptr;  // found at the first draw
};

}  // namespace engine
