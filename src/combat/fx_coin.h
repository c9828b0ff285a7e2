#pragma once

#include <string_view>

#include "combat/pool_enums.h"
#include "engine/component.h"
#include "engine/vec2.h"

namespace engine {
class WorldText;
}

// A short amount text that rises one unit from where it appears and goes back to its pool.
class FXCoin final : public engine::Component {
 public:
  // Shows value at position (world units) and starts the rise of 1 unit over 0.5 s.
  void Enable(engine::Vec2 position, std::string_view value);

  // Scene data.
  engine::WorldText* TextCoins_ = nullptr;  // the amount text; may be on a child
  PoolEnums::PoolId PoolId_ = PoolEnums::PoolId::FxUIRaiseGold;
};
