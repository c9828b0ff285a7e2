/*
 * Runs a box from its fall into the slot to its replacement by a plane. SetPosition starts the
 * fall, whose end sets IsReady, and a tap arrives through TouchBusy and goes on to UnBox. UnBox
 * asks GameManager for the plane first and gives up the box after that has worked.
 */
#include "board/box_behaviour.h"

#include "board/game_manager.h"
#include "board/image_tables.h"
#include "combat/game_action_manager.h"
#include "combat/pool_extension.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/tweens.h"
#include "ui/sound_manager_extension.h"

NodeComponent& BoxBehaviour::SetPosition(engine::Vec2 position) {
  IsReady = false;
  engine::GameObject& self = gameObject();
  // Finished before the box is lifted, so that an earlier fall cannot pull it down again.
  tweens().Complete(self);
  transform().SetPosition({position.x, position.y + DropHeight});
  // OutBack runs past its target and comes back, so the box dips slightly below its place before
  // it settles.
  tweens().MoveY(self, position.y, DropSeconds).SetEase(engine::Ease::OutBack).OnComplete([this] {
    IsReady = true;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::BoxAppear);
  });
  return *this;
}

NodeComponent& BoxBehaviour::TouchBusy() {
  UnBox();
  return *this;
}

void BoxBehaviour::SetIcon(BoxEnums::BoxId id) {
  if (SpriteBox_ != nullptr && BoxData_ != nullptr) SpriteBox_->art.Set(BoxData_->GetIcon(id));
}

void BoxBehaviour::UnBox() {
  GameManager* board = GameManager::Instance;
  if (!IsReady || board == nullptr) return;
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::BoxOpen);
  // A box whose plane could not be made stays, so that the player can try again.
  if (board->SetBaseItemGrid(ItemNodeData_, XColumn_, YRow_) == nullptr) return;
  // Read before the box goes back to its pool, as both effects need the place. The slot is not
  // cleared here: SetBaseItemGrid has already put the plane in it, and clearing would remove that
  // plane from the board and the save.
  const engine::Vec2 position = GetPosition();
  PoolExtension::SetPool(PoolId_, gameObject());
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxTapBox(position);
  if (engine::GameObject* firework = PoolExtension::GetPool(PoolEnums::PoolId::FxExplode_Firework, false)) {
    firework->transform().SetPosition(position);
    firework->SetActive(true);
  }
}
