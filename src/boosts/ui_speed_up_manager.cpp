/*
 * Writes the speed-up's time, price and captions, and passes button presses to the SpeedUpManager.
 * The manager pushes each new time in through UpdateTimeProcess; the view then updates the dialog
 * if it is shown and raises the text for the HUD marker in either case. Scene references are
 * checked for null before use.
 */
#include "boosts/ui_speed_up_manager.h"

#include <string>

#include "boosts/speed_up_manager.h"
#include "engine/format.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/game_config.h"
#include "foundation/time_text.h"
#include "ui/sound_manager_extension.h"

namespace {

// The dialog promises double speed whatever the factor: faster shots and faster bullets together
// read as twice the pace.
constexpr int SpeedInTimes = 2;

}  // namespace

void UISpeedUpManager::Init() {
  if (TextDiamonds_ != nullptr) TextDiamonds_->SetText(std::to_string(GameConfig::DiamondBuySpeedUp_));
}

void UISpeedUpManager::UpdateTimeProcess(int seconds) {
  TimeText_ = Helper::ConvertToTime(seconds);
  if (IsEnable) {
    if (ImageProcessTime_ != nullptr) {
      // The cast keeps the fraction: half the longest boost fills the bar to 0.5.
      ImageProcessTime_->SetFillAmount(static_cast<float>(seconds) / GameConfig::MaxTimeSpeedUp);
    }
    if (TextProcessTime_ != nullptr) TextProcessTime_->SetText(TimeText_);
  }
  // Outside the check above, since the HUD marker needs the time while the dialog is closed.
  HandleStateSpeedUpTime.Raise(TimeText_);
}

// Leaves the time unwritten; the manager sends it right after this call.
void UISpeedUpManager::EnableHub() {
  IsEnable = true;
  RefreshLanguage();
}

void UISpeedUpManager::RefreshLanguage() {
  if (DescriptionAddSeconds_ != nullptr) {
    DescriptionAddSeconds_->SetText(engine::Format(ApplicationLanguage::Text_description_add_seconds, GameConfig::TimeSpeedUp));
  }
  if (LabelFree_ != nullptr) LabelFree_->SetText(ApplicationLanguage::Text_label_free);
  if (LabelSpeedUp_ != nullptr) LabelSpeedUp_->SetText(ApplicationLanguage::Text_label_speed_up);
  if (DescriptionSpeedIn_ != nullptr) {
    DescriptionSpeedIn_->SetText(engine::Format(ApplicationLanguage::Text_description_speed_in, SpeedInTimes));
  }
}

// No tap sound here: the manager plays it, and a second one would double it.
void UISpeedUpManager::FreeSpeedUp() {
  if (SpeedUpManager* manager = SpeedUpManager::Instance) manager->FreeSpeedUp();
}

void UISpeedUpManager::BuySpeedUpDiamonds() {
  if (SpeedUpManager* manager = SpeedUpManager::Instance) manager->BuySpeedUpDiamonds();
}

void UISpeedUpManager::Close() {
  // Played here because DisableHud makes no sound itself.
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  if (SpeedUpManager* manager = SpeedUpManager::Instance) manager->DisableHud();
}

// Falls back to the zero position when there is no price text.
engine::Vec2 UISpeedUpManager::GetPositionDiamonds() const {
  return TextDiamonds_ != nullptr ? TextDiamonds_->transform().position() : engine::Vec2{};
}
