/*
 * Ties a flying copy's picture and its share in the earnings to one data row. The row has to be
 * set before registering, and the registered flag lets each share that was added be taken off only
 * once.
 */
#include "combat/base_plane_moving.h"

#include "board/image_tables.h"
#include "board/item_node_data.h"
#include "combat/earning_manager.h"
#include "combat/game_data.h"
#include "combat/pool_extension.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"

void BasePlaneMoving::Awake() { InstanceId = static_cast<int>(gameObject().ref().index); }

void BasePlaneMoving::SetItemData(const ItemNodeData& data) {
  ItemNodeData_ = &data;
  const GameData* tables = GameData::Instance;
  if (sprite_renderer != nullptr && tables != nullptr && tables->ItemMoving != nullptr) {
    sprite_renderer->art.Set(tables->ItemMoving->GetIcon(data.Level));
  }
}

void BasePlaneMoving::Register(int /*indexPoint*/) {
  EarningManager* earnings = EarningManager::Instance;
  // A call that comes before the row is set leaves the flag clear, so a later call can still
  // register.
  if (Registered_ || ItemNodeData_ == nullptr || earnings == nullptr) return;
  Registered_ = true;
  earnings->RegisterData(*ItemNodeData_);
  earnings->RefreshEarningLabel();
}

void BasePlaneMoving::UnRegister() {
  if (!Registered_) return;
  Registered_ = false;
  if (EarningManager* earnings = EarningManager::Instance) {
    // Takes off the share of the row held now, so the row must stay the same from registering
    // until here.
    earnings->UnRegisterData(*ItemNodeData_);
    earnings->RefreshEarningLabel();
  }
}

engine::Transform& BasePlaneMoving::GetTransform() { return transform(); }

void BasePlaneMoving::ReturnToPools() {
  UnRegister();
  DisableFx();
  PoolExtension::SetPool(PoolId_, gameObject());
}

void BasePlaneMoving::SetFx(bool playing) {
  for (engine::GameObject* effect : FxRunLine_) {
    if (effect != nullptr) effect->SetActive(playing);
  }
}
