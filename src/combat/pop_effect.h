#pragma once

#include "combat/pool_enums.h"
#include "engine/component.h"
#include "engine/prefab.h"
#include "engine/vec2.h"

namespace engine {
class SpriteRenderer;
}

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

// A burst of art (world size, drawn at sortingOrder) that pops and fades over seconds, then goes back
// to pool.
engine::Prefab BurstPrefab(PoolEnums::PoolId pool, const char* art, engine::Vec2 size, float seconds, int sortingOrder);
