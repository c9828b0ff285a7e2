/*
 * Holds what all board nodes share: the slot, the upgrade count and a pointer to the level's data.
 * Position is not stored but read from and written to the object's transform. Level, experience
 * and pool come through the data pointer, with 0 or None when it is null.
 */
#include "board/node_component.h"

#include "board/item_node_data.h"
#include "combat/pool_extension.h"
#include "engine/game_object.h"
#include "foundation/player_data.h"

// Keeps the pointer without copying the record, which must therefore outlive its use here. The
// upgrade count stays as it was until RefreshLevel, which needs the level set here.
NodeComponent& NodeComponent::Init(const ItemNodeData* itemNodeData) {
  ItemNodeData_ = itemNodeData;
  IndexId_ = static_cast<int>(gameObject().ref().index);
  return *this;
}

engine::Vec2 NodeComponent::GetPosition() const { return transform().position(); }

NodeComponent& NodeComponent::SetPosition(engine::Vec2 position) {
  transform().SetPosition(position);
  return *this;
}

NodeComponent& NodeComponent::SetIndex(int xColumn, int yRow) {
  XColumn_ = xColumn;
  YRow_ = yRow;
  return *this;
}

NodeComponent& NodeComponent::SetUnbox(bool isUnbox) {
  is_unbox = isUnbox;
  return *this;
}

void NodeComponent::RefreshLevel() { level_upgrade = PlayerData::GetNumberUpgradeItemProfitCoefficient(GetLevel()); }

// Through GetPoolId, so that a box goes back to its own pool and not to the pool of the plane it holds.
void NodeComponent::ReturnToPool() { PoolExtension::SetPool(GetPoolId(), gameObject()); }

PoolEnums::PoolId NodeComponent::GetPoolId() const {
  return ItemNodeData_ != nullptr ? ItemNodeData_->ItemPoolId : PoolEnums::PoolId::None;
}

int NodeComponent::GetLevel() const { return ItemNodeData_ != nullptr ? ItemNodeData_->Level : 0; }

int NodeComponent::GetExp() const { return ItemNodeData_ != nullptr ? ItemNodeData_->Exp : 0; }
