#pragma once

#include "engine/component.h"
#include "engine/vec2.h"

namespace engine {
class WorldText;
}

// The "level up" burst: its label shows the localised text and rises one unit, then hides. The
// burst itself goes back to its pool through its PoolComponent.
class FxLevelUp final : public engine::Component {
 public:
  // Places the burst at position (world units) and starts the label's rise of 0.35 s.
  void Init(engine::Vec2 position);

  // Scene data: the label, on a child object of its own.
  engine::WorldText* text_level_up = nullptr;
};
