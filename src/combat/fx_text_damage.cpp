#include "combat/fx_text_damage.h"

#include "combat/pool_extension.h"
#include "engine/ease.h"
#include "engine/scene/world_text.h"
#include "engine/transform.h"
#include "engine/tweens.h"
#include "foundation/vector.h"

namespace {
constexpr float DamageRiseHeight = 1.0f;  // world units
constexpr float DamagePopSeconds = 0.5f;  // the pop and the rise take as long
}  // namespace

void FxTextDamage::Init(engine::Vec2 position, std::string_view value) {
  engine::GameObject& self = gameObject();
  if (text_damage != nullptr) text_damage->SetText(value);
  transform().SetPosition(position);
  transform().SetLocalScale({Vector::Vector3Half.x, Vector::Vector3Half.y});
  // An earlier pop is dropped, not finished: finishing would run its return to the pool while the
  // object is in use again.
  tweens().Kill(self);
  tweens().Scale(self, 1.0f, DamagePopSeconds).SetEase(engine::Ease::OutBack);
  const PoolEnums::PoolId pool = PoolId;
  tweens().MoveY(self, position.y + DamageRiseHeight, DamagePopSeconds).OnComplete([&self, pool] {
    PoolExtension::SetPool(pool, self);
  });
}
