#pragma once

#include <cstddef>
#include <vector>

#include "combat/bullets_behaviour.h"

namespace engine {
class Collider;
}

// An area blast: every enemy within size_explode of the hit takes the same damage, each with its
// own hit number.
class RockBullet final : public BulletsBehaviour {
 public:
  // Room for every collider a blast could reach (a screen of enemies and the bullets among them),
  // taken when the pool makes the bullet, so that blasts in play do not allocate.
  static constexpr std::size_t BlastReach = 32;

  RockBullet() { hits_.reserve(BlastReach); }
  void OnHit(engine::Vec2 hit_position) override;

  // Scene data.
  float size_explode = 1.5f;  // blast radius, world units

 private:
  std::vector<engine::Collider*> hits_;  // kept for its capacity
};
