#include "combat/fx_coin.h"

#include "combat/pool_extension.h"
#include "engine/game_object.h"
#include "engine/scene/world_text.h"
#include "engine/tweens.h"

namespace {
constexpr float CoinRiseHeight = 1.0f;  // world units
constexpr float RiseSeconds = 0.5f;
}  // namespace

void FXCoin::Enable(engine::Vec2 position, std::string_view value) {
  engine::GameObject& self = gameObject();
  if (!self.activeSelf()) self.SetActive(true);
  if (TextCoins_ != nullptr) TextCoins_->SetText(value);
  transform().SetPosition(position);
  // An earlier rise is dropped, not finished: finishing would run its return to the pool while the
  // object is in use again.
  tweens().Kill(self);
  const PoolEnums::PoolId pool = PoolId_;
  tweens().MoveY(self, position.y + CoinRiseHeight, RiseSeconds).OnComplete([&self, pool] {
    PoolExtension::SetPool(pool, self);
  });
}
