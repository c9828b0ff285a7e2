#include "combat/pools_setup.h"

#include <utility>
#include <vector>

#include "board/board_art.h"
#include "board/board_setup.h"
#include "board/game_tables.h"
#include "combat/fx_coin.h"
#include "combat/game_action_manager.h"
#include "combat/pool_manager.h"
#include "combat/pool_register.h"
#include "combat/pop_effect.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/world_text.h"
#include "foundation/scene_setup.h"

namespace {

using engine::Vec2;
using PoolId = PoolEnums::PoolId;

// Bursts draw with the HUD's top strip (20), under it as they are made before it; the pieces that
// fly to its counters above it; the rising amounts under it, over the planes and enemies.
constexpr int BoardEffectOrder = 20;
constexpr int FlyingPieceOrder = 21;
constexpr int RisingTextOrder = 18;

// Copies made when the scene is built; the texts rise from every earning plane of a full board.
struct BoardEffectPoolSizes {
  static constexpr int Texts = 8;
  static constexpr int Bursts = 4;
  static constexpr int CoinPieces = 12;
};

engine::Prefab EffectBurst(PoolId pool, const char* art, Vec2 size, float seconds) {
  return BurstPrefab(pool, art, size, seconds, BoardEffectOrder);
}

// A piece that flies (a coin, the experience star): whoever flies it returns it.
engine::Prefab PiecePrefab(const char* art, Vec2 size) {
  return [art, size](engine::Engine& engine, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& piece = engine::CreateObject(engine, art, parent);
    auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
    sprite.art.Set(art);
    sprite.size = size;
    sprite.sortingOrder = FlyingPieceOrder;
    return piece;
  };
}

// An amount that rises from where it appears.
engine::Prefab RisingTextPrefab(PoolId pool) {
  return [pool](engine::Engine& engine, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& rising = engine::CreateObject(engine, "Rising Amount", parent);
    auto& text = rising.AddComponent<engine::WorldText>();
    text.SetStyle({.size = 26,
                   .weight = engine::FontWeight::Bold,
                   .wrap_width = 0,
                   .align = engine::TextAlign::Centre,
                   .outline = 2});
    text.color = {255, 215, 70, 255};
    text.sortingOrder = RisingTextOrder;
    auto& coin = rising.AddComponent<FXCoin>();
    coin.TextCoins_ = &text;
    coin.PoolId_ = pool;
    return rising;
  };
}

std::vector<PoolRegister::PoolData> BoardEffectPools() {
  return {
      {PoolId::FxRaiseGold, RisingTextPrefab(PoolId::FxRaiseGold), BoardEffectPoolSizes::Texts, true},
      {PoolId::FxUIRaiseGold, RisingTextPrefab(PoolId::FxUIRaiseGold), BoardEffectPoolSizes::Texts, true},
      {PoolId::FxItem_Coins, PiecePrefab(BoardArt::Coin, {0.6f, 0.6f}), BoardEffectPoolSizes::CoinPieces, true},
      {PoolId::FxStarExp, PiecePrefab(BoardArt::StarExp, {0.8f, 0.8f}), 2, true},
      {PoolId::FxSunshine, EffectBurst(PoolId::FxSunshine, BoardArt::Sunshine, {3.0f, 3.0f}, 0.6f), 2, true},
      {PoolId::FxExplode_Firework, EffectBurst(PoolId::FxExplode_Firework, BoardArt::Sparkle, {0.9f, 0.9f}, 0.35f),
       BoardEffectPoolSizes::Bursts, true},
      {PoolId::FxTapFlower, EffectBurst(PoolId::FxTapFlower, BoardArt::Flower, {1.6f, 1.6f}, 0.4f), 2, true},
      {PoolId::FxTapBox, EffectBurst(PoolId::FxTapBox, BoardArt::Burst, {2.0f, 2.0f}, 0.4f), 2, true},
      {PoolId::FxTapCoins, EffectBurst(PoolId::FxTapCoins, BoardArt::Sparkle, {1.2f, 1.2f}, 0.3f), 2, true},
      {PoolId::FxTrapExplode, EffectBurst(PoolId::FxTrapExplode, BoardArt::Explosion, {2.4f, 2.4f}, 0.5f), 2, true},
  };
}

}  // namespace

void SetUpPools(SceneSetup& scene) {
  scene.managers().AddComponent<PoolManager>();
  scene.managers().AddComponent<GameActionManager>();
  std::vector<PoolRegister::PoolData> pools = BoardPools(scene.Tables<GameTables>());
  for (PoolRegister::PoolData& pool : BoardEffectPools()) pools.push_back(std::move(pool));
  engine::CreateObject(scene.engine(), "Pools").AddComponent<PoolRegister>(std::move(pools));
}
