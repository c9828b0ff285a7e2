/*
 * Shows the offline earnings and passes the presses of the two offer buttons on to OfflineManager.
 * The amounts and the time away arrive as finished text, while the captions are built here from
 * the current language and the figures in GameConfig. IsWatchAds_ and the opacity of the video
 * group change together, so that the look of the offer matches what a press does.
 */
#include "offline/ui_offline_manager.h"

#include <string>

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/game_config.h"
#include "offline/offline_manager.h"
#include "ui/dialog_frame.h"
#include "ui/hud_screen.h"
#include "ui/sound_manager_extension.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetText;
using view_parts::WorldOf;

}  // namespace

// The price is a bare number without words, so RefreshLanguage has no need to write it again.
void UIOfflineManager::Init() { SetText(LabelDiamondLost_, std::to_string(GameConfig::DiamondUseForRevenueOffline)); }

// The captions are rewritten at each showing, so they follow a language changed since the last
// one.
void UIOfflineManager::EnableHud() {
  if (TransformBonusHud_ != nullptr) TransformBonusHud_->gameObject().SetActive(true);
  RefreshLanguage();
}

// The panel is closed through the frame of its manager, which is handed the manager itself;
// without a manager nothing happens.
void UIOfflineManager::Close() {
  if (Manager_ != nullptr) Manager_->frame().Close(*Manager_);
}

void UIOfflineManager::RefreshLanguage() {
  SetText(LabelOfflineEarning_, ApplicationLanguage::Text_label_offline_earning);
  SetText(LabelEarned_, ApplicationLanguage::Text_description_you_earned);
  // These two captions carry a number inside the translated sentence, so they are formatted again
  // whenever the language changes.
  SetText(DescriptionGetRevenueFromAds_, engine::Format(ApplicationLanguage::Text_description_revenue_from_ads,
                                                        std::to_string(GameConfig::RevenueCanGetFromAds)));
  SetText(DescriptionGetRevenueFromDiamonds_, engine::Format(ApplicationLanguage::Text_description_revenue_from_diamonds,
                                                             std::to_string(GameConfig::RevenueCanGetFromDiamond)));
}

void UIOfflineManager::UpdateTextRevenue(std::string_view value) { SetText(TextRevenue_, value); }

void UIOfflineManager::EnableWatchAds() {
  if (GroupWatchAds_ != nullptr) GroupWatchAds_->SetAlpha(1.0f);
  IsWatchAds_ = true;
}

// The lower alpha only dims the group; it is the flag that makes WatchAdsForX2 ignore a press.
void UIOfflineManager::DisableWatchAds() {
  if (GroupWatchAds_ != nullptr) GroupWatchAds_->SetAlpha(UnavailableAlpha);
  IsWatchAds_ = false;
}

void UIOfflineManager::SetTimeAway(std::string_view value) { SetText(DescriptionTimeGoAway_, value); }

void UIOfflineManager::SetRevenueFromAds(std::string_view value) { SetText(TextRevenueWatchAds_, value); }

void UIOfflineManager::SetRevenueFromDiamonds(std::string_view value) { SetText(TextRevenueBuyDiamond_, value); }

engine::Vec2 UIOfflineManager::GetPositionRewardIcon() const { return WorldOf(IconReward_); }

engine::Vec2 UIOfflineManager::GetPositionWatchAds() const { return WorldOf(WatchAds_); }

void UIOfflineManager::WatchAdsForX2() {
  // A refused press returns before the sound, so a dimmed offer stays silent.
  if (!IsWatchAds_ || Manager_ == nullptr) return;
  Manager_->WatchAdsForRevenue();
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
}

void UIOfflineManager::InteractUseDiamonds() {
  if (Manager_ == nullptr) return;
  Manager_->UseDiamondForRevenue();
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
}
