#pragma once

#include "engine/component.h"
#include "engine/fadable.h"
#include "engine/render/draw_types.h"
#include "engine/vec2.h"

namespace engine {

class Camera;
class RenderContext;

// Where a world object lands on the screen this frame.
struct ScreenPlacement {
  PointF centre{};        // logical pixels, y down
  Vec2 scale{1.0f, 1.0f}; // the transform's lossy scale (negative mirrors)
  float rotation = 0;     // degrees clockwise on screen, as the canvas takes it
  float pixelsPerUnit = 1;
};

// Places a transform through a camera: the engine turns counter-clockwise with y up, the
// canvas clockwise with y down, so the angle changes sign (and the camera's own turn comes off).
ScreenPlacement PlaceOnScreen(const Transform& transform, const Camera& camera);

// Something drawn in the world through the main camera: sprites and world texts. The scene
// renderer draws them back to front by sortingOrder, equal orders in creation order (of the
// object, then of the component on it). Disabled components and inactive objects draw nothing.
class WorldDrawable : public Component, public Fadable {
 public:
  int sortingOrder = 0;  // higher draws on top
  Color color = kWhite;  // tint; its alpha multiplies alpha()

  float alpha() const override { return alpha_; }
  // Opacity 0..1 (clamped), multiplied with the colour's alpha.
  void SetAlpha(float alpha) override;

  // Draws at the object's place as the camera sees it; called by the scene renderer.
  virtual void Draw(RenderContext& context, const Camera& camera) = 0;

 private:
  float alpha_ = 1;
};

}  // namespace engine
