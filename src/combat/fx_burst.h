#pragma once

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

// A flash that swells and fades each time its object is shown (explosions, sparks, muzzle flashes);
// the object's PoolComponent takes it back when the flash is over.
class FxBurst final : public engine::Component {
 public:
  void OnEnable() override;

  // Scene data.
  engine::SpriteRenderer* picture = nullptr;
  float seconds = 0.35f;      // s to swell and fade
  float start_scale = 0.5f;   // of the object's natural size
  float end_scale = 1.3f;
};
