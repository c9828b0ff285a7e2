#pragma once

#include <vector>

#include "combat/moving.h"
#include "combat/pool_enums.h"
#include "engine/component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
struct ItemNodeData;

// The moving copy of a plane (pool BaseItemMoving): its level's picture of a plane in flight, which
// counts its level's profit in the earnings while it is registered, with a trail behind it. A plane
// on the board may be linked to one (BasePlaneComponent::SetPlaneMoving); a tap on the plane then
// calls the copy back into its slot (GameManager::SetItemBackToNode). Nothing in play sends a plane
// off yet, so no copy is taken from the pool.
class BasePlaneMoving final : public engine::Component, public IMoving {
 public:
  // Scene data.
  PoolEnums::PoolId PoolId_ = PoolEnums::PoolId::BaseItemMoving;
  std::vector<engine::GameObject*> FxRunLine_;  // the trail's effects, shown while it plays
  engine::SpriteRenderer* sprite_renderer = nullptr;

  int InstanceId = 0;

  // Remembers the object's id.
  void Awake() override;

  // The level it flies for, and its picture of that level in flight (GameData's ItemMoving).
  void SetItemData(const ItemNodeData& data);
  const ItemNodeData* ItemData() const { return ItemNodeData_; }

  // IMoving. Its level's share counts once however often it is registered, and leaves once however
  // often it is stopped: a second removal would take another plane's share of the same level.
  void Register(int indexPoint) override;
  void Stop() override { UnRegister(); }
  void UnRegister() override;
  void EnableFx() override { SetFx(true); }
  void DisableFx() override { SetFx(false); }
  engine::Transform& GetTransform() override;
  bool IsRegistered() const { return Registered_; }

  // Back to its pool, out of the earnings.
  void ReturnToPools();

 private:
  void SetFx(bool playing);

  const ItemNodeData* ItemNodeData_ = nullptr;
  bool Registered_ = false;
};
