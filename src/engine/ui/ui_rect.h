#pragma once
// Screen-space UI lives under a UICanvas object and is laid out in logical pixels: an element's
// world position (transform().position()) is its centre in screen pixels, origin at the top-left
// corner, y down, and its size is scaled by the transform's lossy scale. With y down the
// transform's counter-clockwise maths turns elements clockwise on screen: a positive rotation
// turns a UI element (and places its children) clockwise, the way the canvas draws it.

#include "engine/component.h"
#include "engine/render/draw_types.h"
#include "engine/vec2.h"

namespace engine {

class RenderContext;

// What an element inherits from the objects around it when it is drawn.
struct UIPaint {
  float alpha = 1;       // product of the enclosing canvas groups' alphas
  Color tint = kWhite;   // the enclosing buttons' pressed or disabled look
};

// A rectangle of screen-space UI: the base of every UI element (image, text, scroll view), and
// on its own an invisible area (a button's hit area, a container).
class UIRect : public Component {
 public:
  UIRect() = default;

  Vec2 size{100.0f, 100.0f};   // logical pixels at scale 1
  // True when a press on the rect belongs to the UI: it stops presses reaching what lies
  // below (and the board, through UIPointer::IsPointerOverUI). A button's rect always is one.
  bool raycastTarget = false;

  // The rect on screen: centred on the object's position, size times the absolute lossy scale.
  // Rotation is not applied: hit tests treat a turned element as upright.
  RectF ScreenRect() const;

  // Draws the element with what it inherits; the scene renderer calls it in hierarchy order.
  virtual void DrawUI(RenderContext& /*context*/, const UIPaint& /*paint*/) {}

 protected:
  explicit UIRect(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {}
};

// Component-wise product of two colours (tint on tint).
Color MultiplyColors(Color a, Color b);

}  // namespace engine
