/*
 * Writes the free pack's state and the shop's labels on the view. UpdateState remembers whether
 * the pack is unlocked, and RefreshLanguage reads that flag, so the two agree on who owns the
 * caption under the pack: watch-now while unlocked, the countdown from UpdateTime while locked.
 */
#include "diamonds/ui_diamond_manager.h"

#include "diamonds/diamond_item_view.h"
#include "diamonds/diamond_manager.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "ui/sound_manager_extension.h"

void UIDiamondManager::Init() {
  if (ItemViewFree_ == nullptr) return;
  ItemViewFree_->Init();
  ItemViewFree_->SetStateUnLock(true);
}

void UIDiamondManager::EnableHud() { RefreshLanguage(); }

void UIDiamondManager::UpdateTime(std::string_view text) {
  if (TextNextTimeViewFree_ != nullptr) TextNextTimeViewFree_->SetText(text);
}

void UIDiamondManager::UpdateState(bool is_unlocked) {
  IsUnlocked_ = is_unlocked;
  if (ItemViewFree_ != nullptr) ItemViewFree_->SetStateUnLock(is_unlocked);
  // Locking leaves the old caption in place until UpdateTime writes the countdown.
  if (TextNextTimeViewFree_ != nullptr && is_unlocked) TextNextTimeViewFree_->SetText(ApplicationLanguage::Text_label_watch_now);
}

void UIDiamondManager::RefreshLanguage() {
  if (LabelDiamondShop_ != nullptr) LabelDiamondShop_->SetText(ApplicationLanguage::Text_label_diamond_shop);
  if (ItemViewFree_ != nullptr) ItemViewFree_->Init();
  // While locked, this text holds the countdown, which a change of language must not overwrite.
  if (TextNextTimeViewFree_ != nullptr && IsUnlocked_) {
    TextNextTimeViewFree_->SetText(ApplicationLanguage::Text_label_watch_now);
  }
}

void UIDiamondManager::Close() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  if (DiamondManager* manager = DiamondManager::InstanceAwake()) manager->DisableHud();
}
