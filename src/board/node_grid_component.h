#pragma once

#include "board/node_component.h"
#include "board/node_grid.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class WorldText;
}  // namespace engine
class ItemNodeImage;
class NumberIcon;

// The cell of one board slot. It mirrors the slot's occupant (SetInfo) so that merge hints light only
// on other planes of the dragged plane's level.
class NodeGridComponent final : public NodeComponent, public INodeGrid {
 public:
  void EnableIconItem(int level, std::string_view key) override;
  void DisableIconItem() override;
  void EnableIconBack() override;
  void DisableIconBack() override;
  void EnableOutline(int instanceId, int level) override;
  void DisableOutline() override;
  void SetInfo(int instanceId, int level) override;
  void SetState(bool isActive) override { IsActive_ = isActive; }
  void EnableLevel(int level) override;
  void DisableLevel() override;
  void Enable() override;
  void Disable() override;

  int InstanceId() const { return InstanceId_; }
  int Level() const { return Level_; }
  bool IsActive() const { return IsActive_; }
  bool IsIconBackShown() const { return IsBusy_; }

  // Scene data; any left empty is skipped.
  const ItemNodeImage* ItemNodeImage_ = nullptr;  // plane images by level, for the ghost
  // Badge images by level. The badge table is given to the cell itself, as no shared data holder
  // exists in the scene yet.
  const NumberIcon* NumberIcon_ = nullptr;
  engine::SpriteRenderer* sprite_renderer = nullptr;        // the ghost of a dragged plane
  engine::GameObject* TransformIconBack_ = nullptr;         // the plane-away marker
  engine::GameObject* TransformOutlineSelect_ = nullptr;    // the merge-hint outline
  engine::SpriteRenderer* transform_level_group = nullptr;  // a sprite despite its name: the level badge
  // The level written on the badge in the game's bold font: the badge image is only its disc.
  engine::WorldText* text_level = nullptr;

  static constexpr float GhostAlpha = 0.4f;

 private:
  int InstanceId_ = -1;
  int Level_ = -1;
  bool IsBusy_ = false;
  bool IsActive_ = true;
};
