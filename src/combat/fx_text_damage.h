#pragma once

#include <string_view>

#include "combat/pool_enums.h"
#include "engine/component.h"
#include "engine/vec2.h"

namespace engine {
class WorldText;
}

// A hit number: it pops from half size to full size while rising one unit, then goes back to its pool.
class FxTextDamage final : public engine::Component {
 public:
  // Shows value at position (world units) and starts the pop and the rise, both 0.5 s.
  void Init(engine::Vec2 position, std::string_view value);

  // Scene data.
  engine::WorldText* text_damage = nullptr;
  PoolEnums::PoolId PoolId = PoolEnums::PoolId::FxTextDamage;
};
