#pragma once

#include "board/node_component.h"
#include "foundation/box_enums.h"

namespace engine {
class SpriteRenderer;
}
class BoxData;

// A box on the board holding a plane of one level. It drops into its slot from above and opens on a
// tap once it has landed: a plane of its level takes its place and the box goes back to its pool.
// It stays busy, so the player cannot drag it.
class BoxBehaviour final : public NodeComponent {
 public:
  // The drop-in: appears 3 units above position and falls into it over 0.2 s; it can be opened
  // once it has landed.
  NodeComponent& SetPosition(engine::Vec2 position) override;
  // Opens the box (UnBox).
  NodeComponent& TouchBusy() override;
  PoolEnums::PoolId GetPoolId() const override { return PoolId_; }

  // Shows the image of a box of kind id.
  void SetIcon(BoxEnums::BoxId id);
  // Replaces the box by a plane of its level, when it has landed.
  void UnBox();

  bool IsReady = false;  // landed: may be opened

  // Scene data.
  PoolEnums::PoolId PoolId_ = PoolEnums::PoolId::BaseItemBox;
  engine::SpriteRenderer* SpriteBox_ = nullptr;
  const BoxData* BoxData_ = nullptr;

  static constexpr float DropHeight = 3.0f;  // world units above the slot
  static constexpr float DropSeconds = 0.2f;
};
