// The board's touch handler: a press on an occupant becomes a tap or a drag, and a drag's drop merges,
// swaps, deletes, moves or sends the plane back.
#include <cmath>

#include "board/game_manager.h"
#include "board/item_node_group_data.h"
#include "board/node_component.h"
#include "boosts/bonus/bonus_manager.h"
#include "combat/game_action_manager.h"
#include "engine/camera.h"
#include "engine/ease.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/if_alive.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/tween_builder.h"
#include "engine/tweens.h"
#include "engine/ui/ui_pointer.h"
#include "foundation/mission_manager_extension.h"
#include "foundation/player_data.h"
#include "ui/sound_manager_extension.h"
#include "ui/tutorial_manager_extension.h"

namespace {

constexpr float MergeTalkChance = 0.4f;  // of a merge making the new plane talk
constexpr float DeleteAreaPulseScale = 1.08f;
constexpr float DeleteAreaPulseSeconds = 0.35f;

}  // namespace

void GameManager::Update() {
  const engine::Input& input = this->input();
  const bool ready = IsReady_ && IsTouchReady_ && !MainCamera_.IsNull();
  // Every press anywhere reaches the guided first game, on the HUD, a dialog or the board, ready or
  // not; only a press during an end-of-wave sequence on a ready board is the board's alone.
  if (input.pressedThisFrame() && !(ready && Is_game_over_loading)) TutorialManagerExtension::PostTapAnyWhere(this);
  if (!ready) return;
  // A drag may start during an end-of-wave sequence too: the banners float over the field, and a
  // player reaching for a plane as the wave ends must not find the board dead.
  if (!IsBeginDrag_ && input.pressedThisFrame() && !IsPressOnUI()) Press();
  if (!IsBeginDrag_) return;
  if (input.releasedThisFrame()) {
    Release();
  } else {
    Hold();
  }
}

void GameManager::LateUpdate() {
  if (!IsReady_ || !IsRenderDrag_ || IsNodeInBusy_ || TransformInDrag_ == nullptr) return;
  SetPosition_ = DragPosition_ - OffsetPosition_;
  TransformInDrag_->transform().SetPosition(SetPosition_);
  IsRenderDrag_ = false;
}

engine::Vec2 GameManager::ConvertScreenTouchToPosition() const {
  const engine::Vec2 screen = input().pointerPosition();
  const engine::GameObject* camera = engine::Resolve(engine(), MainCamera_);
  const engine::Camera* view = camera != nullptr ? camera->GetComponent<engine::Camera>() : nullptr;
  return view != nullptr ? view->ScreenToWorldPoint(screen) : screen;
}

// Presses on the HUD and on dialogs belong to them, not to the board under them.
bool GameManager::IsPressOnUI() const {
  const auto* pointer = engine::FindObjectOfType<engine::UIPointer>(engine());
  return pointer != nullptr && pointer->IsPointerOverUI();
}

void GameManager::Press() {
  const engine::Vec2 finger = ConvertScreenTouchToPosition();
  SetPosition_ = finger;
  PreviousIndex_ = GetIndexWithPosition(finger);
  // A floating bonus under the finger takes the press first.
  if (BonusManager* bonus = BonusManager::Instance; bonus != nullptr && bonus->PostPositionBonusCoins(finger)) return;
  NodeComponentInDrag_ = GetNodeInGrid(PreviousIndex_);
  if (NodeComponentInDrag_ == nullptr) return;
  IsBeginDrag_ = true;
  IsNodeInBusy_ = NodeComponentInDrag_->IsBusy();
  TransformInDrag_ = &NodeComponentInDrag_->gameObject();
  const engine::Vec2 at = NodeComponentInDrag_->GetPosition();
  OffsetPosition_ = {finger.x - at.x, finger.y - at.y};
  // The weapons stay paused while an end-of-wave sequence runs; it resumes them itself.
  if (!Is_game_over_loading) NodeComponentInDrag_->SetStatePause(true, true);
}

bool GameManager::IsHeldNodeOnBoard() const {
  const NodeComponent* node = NodeComponentInDrag_;
  return node != nullptr && GetNodeInGrid(node->GetIndexX(), node->GetIndexY()) == node;
}

void GameManager::Hold() {
  // A box opened under a held press (the guided first game opens every box) is gone from its slot.
  if (!IsHeldNodeOnBoard()) return;
  const engine::Vec2 finger = ConvertScreenTouchToPosition();
  DragPosition_ = finger;
  if (IsDrag_) {
    IsRenderDrag_ = true;
    return;
  }
  if (engine::Distance(SetPosition_, DragPosition_) < DragThreshold) return;
  IsDrag_ = true;
  NodeComponent& node = *NodeComponentInDrag_;
  if (!node.IsBusy()) SetEnableNodeIconItem(node.GetLevel(), PreviousIndex_.x, PreviousIndex_.y, node.GetKey());
  if (IsNodeInBusy_) return;  // a box never moves
  node.SetDragged(true);
  EnableOutlineSelected(node.GetId(), node.GetLevel());
  EnableDeleteHouse();
  IsRenderDrag_ = true;
}

void GameManager::Release() {
  IsBeginDrag_ = false;
  if (IsEnableOutline_) DisableOutlineSelected();
  if (!IsHeldNodeOnBoard()) {
    // The occupant left its slot during the press: opening or moving it now would put a second
    // occupant in a slot.
    IsDrag_ = false;
    IsRenderDrag_ = false;
    SetDisableNodeIconItem(PreviousIndex_.x, PreviousIndex_.y);
    DisableDeleteHouse();
    return;
  }
  NodeComponent& node = *NodeComponentInDrag_;
  if (!Is_game_over_loading) node.SetStatePause(true, false);
  if (!IsDrag_) {
    if (IsNodeInBusy_) {
      node.TouchBusy();
    } else {
      node.TouchHit();
    }
    TutorialManagerExtension::PostCompletedTutorial(this, TutorialEnums::TutorialId::HowToPlayGame);
    return;
  }
  IsDrag_ = false;
  if (IsNodeInBusy_) return;
  SetPosition_ = ConvertScreenTouchToPosition() - OffsetPosition_;
  LastIndex_ = GetIndexWithPosition(SetPosition_);
  NodeComponentMerge_ = GetNodeInGrid(LastIndex_);
  ResolveDrop(node);
  DisableDeleteHouse();
}

void GameManager::ResolveDrop(NodeComponent& dragged) {
  NodeComponent* target = NodeComponentMerge_;
  if (target != nullptr && !target->IsBusy() && IsInteractGame_) {
    const bool differs = target->GetId() != dragged.GetId();
    if (target->GetLevel() <= MaxMergeLevel && target->GetLevel() == dragged.GetLevel() && differs) {
      Merge(dragged, *target);
      return;
    }
    if (differs) Swap(dragged, *target);
  }
  if (is_enable_delete_house && IsDeleteItems(dragged.GetPosition()) &&
      PlayerData::IsTutorialCompleted(TutorialEnums::TutorialId::HowToPlayGame)) {
    Delete(dragged);
    return;
  }
  if (IsOutOfMaxBase(LastIndex_.x, LastIndex_.y) || IsOutOfGrid(LastIndex_.x, LastIndex_.y) ||
      IsExistsNodeInGrid(LastIndex_.x, LastIndex_.y)) {
    Return(dragged);
  } else {
    Move(dragged);
  }
}

void GameManager::Merge(NodeComponent& dragged, NodeComponent& target) {
  SetNodeInGrid(dragged.GetIndexX(), dragged.GetIndexY(), nullptr);
  SetFreeIndexGrid(dragged.GetIndexX(), dragged.GetIndexY());
  IsReady_ = false;
  const SlotIndex slot = LastIndex_;
  FxMergeTwo(GetPositionWithIndex(slot), target.gameObject(), dragged.gameObject(),
             engine::IfAlive(*this, dragged, target,
                             [slot](GameManager& board, NodeComponent& draggedPlane, NodeComponent& targetPlane) {
                               board.OnMergeCompleted(draggedPlane, targetPlane, slot);
                             }));
  SetDisableNodeIconItem(PreviousIndex_.x, PreviousIndex_.y);
  MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::Merge);
}

void GameManager::OnMergeCompleted(NodeComponent& dragged, NodeComponent& target, SlotIndex slot) {
  const int level = target.GetLevel();
  const int exp = target.GetExp();
  dragged.ReturnToPool();
  dragged.SetDisable();
  NodeComponentInDrag_ = nullptr;
  target.ReturnToPool();
  target.SetDisable();
  const ItemNodeData* next =
      ItemNodeGroupData_ != nullptr ? ItemNodeGroupData_->GetDataItemWithLevel(level + 1) : nullptr;
  const auto ready = engine::IfAlive(*this, [](GameManager& board) { board.IsReady_ = true; });
  if (SetBaseItemGrid(next, slot.x, slot.y, ready) == nullptr) {
    // Both planes have gone back to their pools: the slot is empty rather than showing a plane
    // that is not there.
    SetNodeInGrid(slot.x, slot.y, nullptr);
    SetFreeIndexGrid(slot.x, slot.y);
    IsReady_ = true;
  }
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::MergeCompleted);
  const engine::Vec2 position = GetPositionWithIndex(slot);
  const auto chime = engine::IfAlive(*this, [](GameManager& board) {
    SoundManagerExtension::PlayAudioSound(&board, AudioEnums::SoundId::Stars);
  });
  // The experience is the player's even when the board has gone by the time the star lands.
  FxStarsExp(position, HudExpPosition(), [exp, chime] {
    if (GameActionManager* effects = GameActionManager::Instance) effects->SetExp(exp);
    chime();
  });
  if (PlayerData::LastLevelUnlocked < level + 1) SetUnlockHighItem(level + 1);
  FXSunshine(position);
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxTapFlower(position);
  if (random().Value() < MergeTalkChance) {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
  }
  TutorialManagerExtension::PostCompletedTutorial(this, TutorialEnums::TutorialId::HowToPlayGame);
  // Owed boxes before the tap-box timer, which takes the freed slot next frame.
  DropOwedRewardBoxes();
  RefreshHudRewardCondition();
}

void GameManager::Swap(NodeComponent& dragged, NodeComponent& target) {
  IsReady_ = false;
  const SlotIndex from = PreviousIndex_;
  const SlotIndex to = LastIndex_;
  SetNodeInGrid(from.x, from.y, &target);
  SetUnFreeIndexGrid(from.x, from.y);
  SetNodeInGrid(to.x, to.y, &dragged);
  SetUnFreeIndexGrid(to.x, to.y);
  dragged.SetIndex(to.x, to.y).SetPosition(GetPositionWithIndex(to));
  dragged.SetDragged(false);
  FxMoveNode(GetPositionWithIndex(from), target.gameObject(),
             engine::IfAlive(*this, target, [from](GameManager& board, NodeComponent& targetPlane) {
               targetPlane.SetIndex(from.x, from.y).SetPosition(board.GetPositionWithIndex(from));
               board.SetNodeInGrid(from.x, from.y, &targetPlane);
               board.IsReady_ = true;
             }));
  SetDisableNodeIconItem(from.x, from.y);
  SetDisableNodeIconItem(to.x, to.y);
}

void GameManager::Delete(NodeComponent& dragged) {
  SetNodeInGrid(dragged.GetIndexX(), dragged.GetIndexY(), nullptr);
  SetFreeIndexGrid(dragged.GetIndexX(), dragged.GetIndexY());
  dragged.ReturnToPool();
  dragged.SetDisable();
  NodeComponentInDrag_ = nullptr;
  SetDisableNodeIconItem(PreviousIndex_.x, PreviousIndex_.y);
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxTapFlower(position_delete_house);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Backward);
  DropOwedRewardBoxes();
  RefreshHudRewardCondition();
}

void GameManager::Return(NodeComponent& dragged) {
  IsReady_ = false;
  SetDisableNodeIconItem(PreviousIndex_.x, PreviousIndex_.y);
  const SlotIndex home{dragged.GetIndexX(), dragged.GetIndexY()};
  FxMoveNode(GetPositionWithIndex(home), dragged.gameObject(),
             engine::IfAlive(*this, dragged, [home](GameManager& board, NodeComponent& draggedPlane) {
               board.IsReady_ = true;
               draggedPlane.SetPosition(board.GetPositionWithIndex(home));
               // Over the planes it flies past until it is home.
               draggedPlane.SetDragged(false);
             }));
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Backward);
}

void GameManager::Move(NodeComponent& dragged) {
  SetNodeInGrid(dragged.GetIndexX(), dragged.GetIndexY(), nullptr);
  SetFreeIndexGrid(dragged.GetIndexX(), dragged.GetIndexY());
  dragged.SetIndex(LastIndex_.x, LastIndex_.y).SetPosition(GetPositionWithIndex(LastIndex_));
  dragged.SetDragged(false);
  FxPutNode(dragged.gameObject());
  SetNodeInGrid(LastIndex_.x, LastIndex_.y, &dragged);
  SetUnFreeIndexGrid(LastIndex_.x, LastIndex_.y);
  SetDisableNodeIconItem(PreviousIndex_.x, PreviousIndex_.y);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Backward);
}

bool GameManager::IsDeleteItems(engine::Vec2 position) {
  if (transform_delete == nullptr) return false;
  position_delete_house = transform_delete->transform().position();
  const float halfWidth = width_delete_house / 2.0f;
  const float halfHeight = height_delete_house / 2.0f;
  return position_delete_house.x - halfWidth < position.x && position.x < position_delete_house.x + halfWidth &&
         position_delete_house.y - halfHeight < position.y && position.y < position_delete_house.y + halfHeight;
}

void GameManager::EnableDeleteHouse() {
  if (transform_delete != nullptr) {
    tweens().Kill(*transform_delete);
    transform_delete->transform().SetLocalScale({1.0f, 1.0f});
    tweens()
        .Scale(*transform_delete, DeleteAreaPulseScale, DeleteAreaPulseSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  is_enable_delete_house = true;
}

void GameManager::DisableDeleteHouse() {
  if (transform_delete != nullptr) {
    tweens().Kill(*transform_delete);
    transform_delete->transform().SetLocalScale({1.0f, 1.0f});
  }
  is_enable_delete_house = false;
}
