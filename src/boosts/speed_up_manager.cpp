/*
 * Runs the speed-up boost and its dialog. Time enters through AddSpeedUP, whether from a video,
 * diamonds or another caller, and BoostTimer keeps it in PlayerData. A routine recounts it once a
 * second, and SetBoostRunning is the one switch that turns a count into the factor, the music and
 * the events. CurrentTime_ holds the last count, which the dialog code reads, so it must be
 * refreshed before the view is updated.
 */
#include "boosts/speed_up_manager.h"

#include "boosts/ui_speed_up_manager.h"
#include "combat/game_action_manager.h"
#include "combat/pool_extension.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "foundation/game_config.h"
#include "foundation/player_data.h"
#include "services/rewarded_ad.h"
#include "ui/dialog_frame.h"
#include "ui/hud_screen.h"
#include "ui/sound_manager_extension.h"

namespace {

using ActionID = ActionEnums::ActionID;

constexpr int MaxSeconds = static_cast<int>(GameConfig::MaxTimeSpeedUp);

// Hands the timer the addresses of the player's fields and their save functions, so that it works
// on the saved values themselves.
BoostTimer::Saved SavedSpeedUp() {
  return {.seconds = &PlayerData::TotalTimeSpeedUp,
          .stamp = &PlayerData::LastTimeForSpeedUp_,
          .saveSeconds = &PlayerData::SaveTotalTimeSpeedUp,
          .saveStamp = &PlayerData::SaveTimeForSpeedUp};
}

}  // namespace

SpeedUpManager::SpeedUpManager(DialogFrame& frame, UISpeedUpManager& view)
    : Frame_(&frame), UiSpeedUpManager_(&view), Timer_(SavedSpeedUp(), MaxSeconds) {}

// A duplicate stops here and leaves the boost's state alone. InitTime goes first because
// InitConfig shows the time it counted.
void SpeedUpManager::Start() {
  if (!IsInstance()) return;
  InitTime();
  InitConfig();
}

void SpeedUpManager::InitTime() {
  CurrentTime_ = Timer_.Count();
  if (CurrentTime_ == 0) UiSpeedUpManager_->DisableTimeProcess();
  // Called with false too, so that a scene without a boost still gets its factor of 0 and the
  // normal music.
  SetBoostRunning(CurrentTime_ > 0);
}

void SpeedUpManager::InitConfig() {
  // Set before the routine starts, since the loop tests it first.
  IsUpdate = true;
  UiSpeedUpManager_->Init();
  UiSpeedUpManager_->UpdateTimeProcess(CurrentTime_);
  StartRoutine(Countdown());
}

engine::Routine SpeedUpManager::Countdown() {
  while (IsUpdate) {
    co_await engine::WaitSeconds{CountSeconds};
    CountTimeLeft();
  }
}

void SpeedUpManager::CountTimeLeft() {
  // Without this the end of the boost would be announced again every second.
  if (!IsReadyToUse) return;
  CurrentTime_ = Timer_.Count();
  UiSpeedUpManager_->UpdateTimeProcess(CurrentTime_);
  if (CurrentTime_ > 0) return;
  UiSpeedUpManager_->DisableTimeProcess();
  SetBoostRunning(false);
}

// The factor is set before the events are posted, so that a listener recomputing earnings reads
// the new one.
void SpeedUpManager::SetBoostRunning(bool running) {
  IsReadyToUse = running;
  Contains::SpeedUpTimes = running ? GameConfig::PercentDecreaseOfSpeedUp : 0.0f;
  SoundManagerExtension::PlayAudioMusic(
      this, running ? AudioEnums::MusicId::Background_SpeedUp : AudioEnums::MusicId::Background, true, false);
  ActionManagerExtension::PostActionEvent(this, ActionID::SpeedUp, engine::Payload(running));
  ActionManagerExtension::PostActionEvent(this, ActionID::UpdateEarningCoins);
}

void SpeedUpManager::OnDestroy() {
  IsUpdate = false;
  if (IsInstance()) {
    // Called for its effect on the saved total, which the next line writes.
    Timer_.Count();
    PlayerData::SaveTotalTimeSpeedUp();
    // The factor belongs to a running boost of this scene; the next scene sets its own.
    Contains::SpeedUpTimes = 0.0f;
  }
  Singleton::OnDestroy();
}

void SpeedUpManager::OnApplicationPause(bool paused) {
  if (!paused) CountTimeLeft();
}

void SpeedUpManager::AddSpeedUP(int quantity) {
  CurrentTime_ = Timer_.Add(quantity);
  UiSpeedUpManager_->UpdateTimeProcess(CurrentTime_);
  // Still nothing left after adding, so there is no boost to start.
  if (CurrentTime_ == 0) return;
  UiSpeedUpManager_->EnableTimeProcess();
  SetBoostRunning(true);
}

void SpeedUpManager::FreeSpeedUp() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  RewardedAd::Show(*this, [](SpeedUpManager& self) { self.OnBuySpeedUpCompleted(); }, ReadyCheck::Alert);
}

void SpeedUpManager::OnBuySpeedUpCompleted() { AddSpeedUP(GameConfig::TimeSpeedUp); }

void SpeedUpManager::BuySpeedUpDiamonds() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (app == nullptr) return;
  // This call is the payment: time is added only once it has returned true.
  if (!app->IsMinusCurrency(GameConfig::DiamondBuySpeedUp_, 0, CurrencyEnums::CurrencyId::Diamonds)) {
    app->AlertNotEnoughCurrency(CurrencyEnums::CurrencyId::Diamonds);
    return;
  }
  AddSpeedUP(GameConfig::TimeSpeedUp);
  ActionManagerExtension::PostActionEvent(this, ActionID::RefreshUIDiamonds);
  if (GameActionManager* effects = GameActionManager::Instance) {
    effects->InstanceFxTapDiamonds(GetPositionSpeedUpWithDiamonds());
  }
}

void SpeedUpManager::EnableHud() {
  Frame_->Open(*this);
  // EnableHub must precede the update, because the view writes its bar and text only while
  // enabled.
  UiSpeedUpManager_->EnableHub();
  UiSpeedUpManager_->UpdateTimeProcess(CurrentTime_);
  IsDisplaySpeedUp = CurrentTime_ == 0;
  IsEnabled = true;
}

void SpeedUpManager::DisableHud() {
  Frame_->Close(*this);
  UiSpeedUpManager_->DisableHub();
  // Opened at 0 s and closed after a purchase, the effect plays; opened with 40 s left, it does
  // not, however much was bought.
  if (IsDisplaySpeedUp && CurrentTime_ >= 1) {
    if (engine::GameObject* effect = PoolExtension::GetPool(PoolEnums::PoolId::FxUIDisplaySpeedUp, false)) {
      effect->transform().SetPosition({0.0f, 0.0f});
      effect->SetActive(true);
    }
  }
  IsDisplaySpeedUp = false;
  IsEnabled = false;
}

// Reads the saved total, not CurrentTime_: 1 s left gives false, 2 s gives true.
bool SpeedUpManager::IsEnableSpeedUp() const { return PlayerData::TotalTimeSpeedUp > 1; }

engine::Vec2 SpeedUpManager::GetPositionSpeedUpWithDiamonds() const {
  return HudWorldOfScreen(UiSpeedUpManager_->GetPositionDiamonds());
}
