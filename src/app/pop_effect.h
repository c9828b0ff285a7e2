#pragma once

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

namespace app {

// A burst that grows from under half its size while it fades out, each time its pooled object is
// shown; the object's PoolComponent takes it back when the burst is over.
class PopEffect final : public engine::Component {
 public:
  PopEffect(engine::SpriteRenderer& sprite, float seconds) : sprite_(&sprite), seconds_(seconds) {}

  void OnEnable() override;

 private:
  engine::SpriteRenderer* sprite_;
  float seconds_;
};

}  // namespace app
