#pragma once

#include "combat/bullets_behaviour.h"

// A single-target shot: the enemy it hit takes the damage, with a hit number and a spark.
class NormalBullet final : public BulletsBehaviour {
 public:
  void OnHit(engine::Vec2 hit_position) override;
};
