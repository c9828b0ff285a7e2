#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/vec2.h"

namespace engine {

class Image;
class Text;

// Sizes a backdrop picture to a text, with padding around it, while the frame is drawn: the text is
// measured before either is drawn, so the backdrop fits in the very frame a new text first shows
// (sized in LateUpdate, it would lag a frame behind, and a text never drawn has no size yet). Put
// it where it is drawn before both: on a parent of the two, or on the backdrop's object before its
// Image. An empty text leaves the backdrop as it was. It has no area and takes no presses.
class FitToText : public UIRect {
 public:
  FitToText(Image& backdrop, Text& text);

  Vec2 padding{0.0f, 0.0f};  // logical pixels on each side of the text, at scale 1
  Vec2 minimum{0.0f, 0.0f};  // the smallest backdrop, logical pixels at scale 1

  void DrawUI(RenderContext& context, const UIPaint& paint) override;

 private:
  Image* backdrop_;
  Text* text_;
};

}  // namespace engine
