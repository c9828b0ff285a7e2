#pragma once

#include "engine/scene/art_ref.h"
#include "engine/scene/world_drawable.h"

namespace engine {

// A picture in the world: registered art drawn at the object's position, turned and scaled
// with its transform (a negative scale mirrors it). Hidden by disabling the component.
class SpriteRenderer : public WorldDrawable {
 public:
  ArtRef art;               // what to draw; nothing while empty or unregistered
  Vec2 size{};              // world units at scale 1; {0, 0} is the art's own size, a texel a pixel
  Flip flip = Flip::None;

  void Draw(RenderContext& context, const Camera& camera) override;
};

}  // namespace engine
