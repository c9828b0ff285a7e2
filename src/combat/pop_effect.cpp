/*
 * Replays a pop on a pooled burst each time its object is enabled, and supplies the function that
 * assembles such an object. The sprite is added before PopEffect, which keeps a pointer to it. The
 * same seconds goes to the tweens and to PoolComponent.
 */
#include "combat/pop_effect.h"

#include "combat/pool_component.h"
#include "engine/ease.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/tweens.h"

namespace {
constexpr float StartScale = 0.4f;
constexpr float EndScale = 1.2f;
}  // namespace

void PopEffect::OnEnable() {
  engine::GameObject& self = gameObject();
  engine::Tweens& tweens = this->tweens();
  // Kill comes before the start values are set, so that a tween left from an earlier showing
  // cannot overwrite them.
  tweens.Kill(self);
  self.transform().SetLocalScale({StartScale, StartScale});
  sprite_->SetAlpha(1.0f);
  // Halfway through, OutQuad has covered 75% of the way, a scale of 1.0, while InQuad has covered
  // 25%, an alpha of 0.75.
  tweens.Scale(self, EndScale, seconds_).SetEase(engine::Ease::OutQuad);
  tweens.Fade(*sprite_, 0.0f, seconds_).SetEase(engine::Ease::InQuad);
}

engine::Prefab BurstPrefab(PoolEnums::PoolId pool, const char* art, engine::Vec2 size, float seconds,
                           int sortingOrder) {
  return [pool, art, size, seconds, sortingOrder](engine::Engine& engine,
                                                  engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& burst = engine::CreateObject(engine, art, parent);
    auto& sprite = burst.AddComponent<engine::SpriteRenderer>();
    sprite.art.Set(art);
    sprite.size = size;
    sprite.sortingOrder = sortingOrder;
    burst.AddComponent<PopEffect>(sprite, seconds);
    burst.AddComponent<PoolComponent>(pool, seconds);
    return burst;
  };
}
