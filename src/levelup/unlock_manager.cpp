/*
 * Presents newly reached plane levels in the unlock panel and pays their coin reward.
 * UnlockItemLevel presents a level, or puts it in PendingLevels_ while another is in progress.
 * Present fills the view and then asks DialogQueue for the screen or, without a queue, opens the
 * panel at once. DisableHud ends the round and starts the next waiting level. Level_ ties the
 * steps together, since the reward is looked up from it again when it is paid.
 */
#include "levelup/unlock_manager.h"

#include <string>

#include "board/game_manager.h"
#include "board/image_tables.h"
#include "board/item_node_group_data.h"
#include "board/share_data.h"
#include "combat/bullet_data_group.h"
#include "engine/payload.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/mission_manager_extension.h"
#include "levelup/ui_unlock_manager.h"
#include "services/rewarded_ad.h"
#include "shop/item_shop_detail.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_queue.h"

void UnlockManager::UnlockItemLevel(int item_level) {
  if (IsRequested_) {
    PendingLevels_.push_back(item_level);
  } else {
    Present(item_level);
  }
  // Posted for a queued level too, so the mission does not wait for the panel.
  MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::ReachItems, engine::Payload(item_level));
}

void UnlockManager::Present(int item_level) {
  Level_ = item_level;
  IsRequested_ = true;
  const ItemShopDetail::ItemShopProperty row =
      ItemShopDetail_ != nullptr ? ItemShopDetail_->GetItem(item_level) : ItemShopDetail::ItemShopProperty{};
  const ItemNodeData* data = ItemNodeGroup_ != nullptr ? ItemNodeGroup_->GetDataItemWithLevel(item_level) : nullptr;
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  std::string damage;
  if (const BulletsData* bullet = Bullets_ != nullptr ? Bullets_->GetBullets(item_level) : nullptr; bullet && app) {
    damage = app->AppendFromUnit(static_cast<double>(bullet->Damage), bullet->DamageUnit, 2);
  }
  UiUnlockManager_->Init(ItemNodeImages_ != nullptr ? ItemNodeImages_->GetIcon(item_level) : std::string_view{},
                         row.Speed, row.Earning, row.Damage, ApplicationLanguage::GetItemName(item_level), data, damage);
  if (app != nullptr && ShareData_ != nullptr) {
    UiUnlockManager_->SetShareFacebook(
        app->AppendFromUnit(ShareData_->GetRewardValue(Level_), ShareData_->GetRewardUnit(Level_)));
  }
  if (DialogQueue* queue = DialogQueue::InstanceAwake()) {
    queue->Request(*this);
  } else {
    EnableHud();
  }
}

void UnlockManager::EnableHud() {
  Frame_->Open(*this);
  UiUnlockManager_->EnableHud();
}

void UnlockManager::DisableHud() {
  // Asked before Close, because only a panel that was really open hands over to the next level.
  const bool wasOpen = Frame_->IsOpen();
  // This also clears the view's lock; otherwise the Init that Present(next) calls could be
  // ignored.
  UiUnlockManager_->Disable();
  Frame_->Close(*this);
  IsRequested_ = false;
  if (!wasOpen || PendingLevels_.empty()) return;
  const int next = PendingLevels_.front();
  PendingLevels_.pop_front();
  Present(next);
}

void UnlockManager::DoubleReward() {
  RewardedAd::Show(*this, [](UnlockManager& self) { self.OnCompleteDoubleRewardAd(); }, ReadyCheck::Alert);
}

void UnlockManager::OnGetReward(int time) {
  // A video that ends after the panel was closed another way pays nothing more.
  if (!Frame_->IsOpen()) return;
  // Worked out before DisableHud, which may present the next level and so change Level_. Only the
  // mantissa is multiplied, 600 becoming 1200 at the same unit, which is why FixUnit follows.
  double value = ShareData_ != nullptr ? ShareData_->GetRewardValue(Level_) * time : 0.0;
  int unit = ShareData_ != nullptr ? ShareData_->GetRewardUnit(Level_) : 0;
  Helper::FixUnit(value, unit);
  DisableHud();
  if (GameManager* board = GameManager::InstanceAwake()) board->FxEarnCoin(value, unit, {0.0f, 0.0f});
}
