/*
 * Shows one pack and carries its purchase from tap to payout. DoBuy either explains the wait or
 * starts a video, whose completion calls OnCompleteFreeAd to pay and to restart the wait. The lock
 * is set from outside through SetStateUnLock; the row never works out the time itself.
 */
#include "diamonds/diamond_item_view.h"

#include <string>

#include "combat/game_action_manager.h"
#include "diamonds/diamond_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/player_data.h"
#include "foundation/string_extensions.h"
#include "foundation/time_text.h"
#include "foundation/utc_time.h"
#include "services/rewarded_ad.h"
#include "ui/sound_manager_extension.h"
#include "ui/toast.h"
#include "ui/ui_game_manager.h"

void DiamondItemView::Init() {
  RefreshPrice();
  if (TextValue_ != nullptr) TextValue_->SetText(std::to_string(Pack_.Value));
  // A pack without a caption hides the badge, so the old text need not be cleared.
  const bool badge = !Pack_.DescriptionSalePercent.empty();
  if (TextSalePercents_ != nullptr && badge) {
    TextSalePercents_->SetText(StringExtensions::Localize(Pack_.DescriptionSalePercent));
  }
  if (TransformSale_ != nullptr) TransformSale_->gameObject().SetActive(badge);
}

void DiamondItemView::RefreshPrice() {
  if (TextPrices_ != nullptr) TextPrices_->SetText(StringExtensions::Localize(Pack_.PriceOffline));
}

void DiamondItemView::SetStateUnLock(bool unlocked) {
  IsLocked = !unlocked;
  // Greying is only the look; the refusal comes from the IsLocked check in DoBuy.
  if (Button_ != nullptr) Button_->greyed = IsLocked;
}

void DiamondItemView::DoBuy() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  if (IsLocked) {
    const DiamondManager* manager = DiamondManager::InstanceAwake();
    // Without a manager the toast reports a wait of 0.
    const int wait = manager != nullptr ? manager->TimeForWaiting_ : 0;
    NativeToast::Show(ApplicationLanguage::Text_description_will_available_in + " " + Helper::ConvertToTime(wait));
    return;
  }
  RewardedAd::Show(*this, [](DiamondItemView& self) { self.OnCompleteFreeAd(); }, ReadyCheck::Alert);
}

void DiamondItemView::OnCompleteFreeAd() {
  if (GameActionManager* effects = GameActionManager::InstanceAwake()) {
    const UIGameManager* hud = UIGameManager::InstanceAwake();
    const engine::Vec2 counter = hud != nullptr ? hud->GetPositionHubDiamonds() : engine::Vec2{};
    // The effect receives the amount to deliver, so this branch leaves PlayerData::Diamonds alone.
    effects->InstanceFxDiamonds(engine::Vec2{}, counter, Pack_.Value);
  } else {
    PlayerData::Diamonds += Pack_.Value;
    PlayerData::SaveDiamonds();
    // Posted after the sum has changed, so that listeners refresh with the new count.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds);
  }
  // The stamp must be written before RefreshTime, which works out the wait from it; in the other
  // order the row would still go by the previous video.
  Helper::StampUtcTimeString(PlayerData::LastTimeWatchAdsForFreeDiamonds_);
  PlayerData::SaveLastTimeWatchAdsForFreeDiamonds();
  if (DiamondManager* manager = DiamondManager::InstanceAwake()) manager->RefreshTime();
}
