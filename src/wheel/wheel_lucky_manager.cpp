/*
 * Runs the lucky wheel's rules: how many spins are left, what a spin costs, which slice wins and
 * when it pays. The button handlers lead to DoSpin, which draws the slice, spends the spin and
 * starts the view turning; OnCompletedRotation then shows the reward and TapToGetReward grants it.
 * IsBusy holds from the start of the turn to that tap and blocks new spins and close requests.
 * Spins come back with time, which RefreshTime works out from the saved UTC stamp while Countdown
 * ticks in between.
 */
#include "wheel/wheel_lucky_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/game_config.h"
#include "foundation/message_manager_interface.h"
#include "foundation/mission_manager_extension.h"
#include "foundation/player_data.h"
#include "foundation/time_text.h"
#include "foundation/utc_time.h"
#include "missions/reward_grants.h"
#include "services/rewarded_ad.h"
#include "ui/dialog_frame.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_game_manager.h"
#include "wheel/ui_wheel_lucky.h"
#include "wheel/wheel_lucky_data.h"

namespace {

// Countdown takes 1 off TimeForWaiting_ per step, so this must stay one second for the shown time
// to run true.
constexpr float WheelCountdownStepSeconds = 1.0f;
// The most time away that counts toward spins: enough to refill all of them.
constexpr int MaxCountedSeconds = GameConfig::MaxNumberTurnForSpin * GameConfig::NextTimeWaitingForSpin;
// The spin button's punch.
constexpr float PunchStrength = 0.1f;
constexpr float PunchSeconds = 0.2f;

}  // namespace

WheelLuckyManager::WheelLuckyManager(DialogFrame& frame, UIWheelLucky& view, const WheelLuckyData& data)
    : Frame_(&frame), UiWheelLucky_(&view), WheelLuckyData_(&data) {}

void WheelLuckyManager::Start() {
  if (!IsInstance()) return;
  IsUpdate = true;
  UiWheelLucky_->InitIcons(*WheelLuckyData_);
  UiWheelLucky_->RefreshLanguageSpin();
  StartRoutine(Countdown());
  PauseListener_ = ApplicationManager::OnApplicationPauseChanged.Subscribe<&WheelLuckyManager::HandlePause>(this);
  RefreshTime();
}

void WheelLuckyManager::OnDestroy() {
  IsUpdate = false;
  PauseListener_ = {};
  Singleton::OnDestroy();
}

void WheelLuckyManager::HandlePause(bool paused) {
  // The ticks can't be relied on for time spent paused, so the count is worked out again from the
  // saved stamp.
  if (!paused) RefreshTime();
}

void WheelLuckyManager::EnableWheelLuckyManager() {
  Frame_->Open(*this);
  UiWheelLucky_->EnableHud();
  RefreshTime();
  IsEnable = true;
}

void WheelLuckyManager::EnableHud() { EnableWheelLuckyManager(); }

void WheelLuckyManager::DisableWheelLuckyManager() {
  PlayTap();
  // A turning wheel or a reward waiting for its tap keeps the dialog: the spin must end and pay.
  if (IsBusy) return;
  DisableHud();
}

void WheelLuckyManager::DisableHud() {
  Frame_->Close(*this);
  IsEnable = false;
}

bool WheelLuckyManager::HasSpin() const { return PlayerData::LastNumberTurnSpin_ >= 1; }

void WheelLuckyManager::AlertNoSpinLeft() const {
  if (auto* messages = engine::FindObjectOfType<IMessageManager>(engine())) {
    messages->ShowMessage(ApplicationLanguage::Text_label_come_back_later_for_spin);
  }
}

void WheelLuckyManager::DoSpinLuckyWheel() {
  if (IsBusy) return;
  PlayTap();
  if (!HasSpin()) {
    AlertNoSpinLeft();
    return;
  }
  if (UiWheelLucky_->spin_button != nullptr) {
    engine::GameObject& button = UiWheelLucky_->spin_button->gameObject();
    // Ends a punch still running, so the new one starts from the button's normal scale and quick
    // taps don't add up.
    tweens().Complete(button);
    tweens().PunchScale(button, {PunchStrength, PunchStrength}, PunchSeconds, 10, 1.0f);
  }
  // Without the unlock a tap asks for the video, which only sets the flag; it takes another tap to
  // turn the wheel.
  if (PlayerData::IsWatchAdsForSpin) {
    DoSpin();
    return;
  }
  RewardedAd::Show(*this, [](WheelLuckyManager& self) { self.OnCompleteAdForSpin(); }, ReadyCheck::Alert);
}

void WheelLuckyManager::OnCompleteAdForSpin() {
  PlayerData::SaveSateWatchAdsForSpin(true);
  UiWheelLucky_->RefreshLanguageSpin();
}

void WheelLuckyManager::DoSpinLuckyGem() {
  if (IsBusy) return;
  PlayTap();
  ApplicationManager* app = ApplicationManager::Instance;
  // Checked before the payment, so no diamonds are taken when no spin is left.
  if (!HasSpin()) {
    AlertNoSpinLeft();
    return;
  }
  if (app == nullptr) return;
  if (!app->IsMinusCurrency(GameConfig::DiamondsForSpin, 0, CurrencyEnums::CurrencyId::Diamonds)) {
    app->AlertNotEnoughCurrency(CurrencyEnums::CurrencyId::Diamonds);
    return;
  }
  DoSpin();
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds);
}

void WheelLuckyManager::DoSpin() {
  const int index = WheelLuckyData_->GetRandomIndex(random());
  if (index < 0) return;
  // The drawn slice is the one the wheel lands on and the one paid, even when another slice pays the
  // same kind of reward.
  RewardIndex_ = index;
  RewardId_ = WheelLuckyData_->Slice(index)->Id;
  const int sliceAngle = MaxPartItem_ > 0 ? 360 / MaxPartItem_ : 0;
  // The extra half aims at the slice's middle. With 8 slices, index 2 gives 45 * 2.5 = 112.5
  // degrees, the turn that brings its centre under the pointer. The full turns added don't change
  // where the wheel stops.
  const float target = static_cast<float>(sliceAngle) * (static_cast<float>(index) + 0.5f) + 360.0f * static_cast<float>(MaxRoundRotation_);
  UiWheelLucky_->SetRotation(target, SpeedRotation_);
  // Must come before RefreshTime below: with all spins in hand the stamp may be long past, and
  // RefreshTime would give the spin straight back. A spin from a lower count leaves the running
  // period alone.
  if (PlayerData::LastNumberTurnSpin_ == GameConfig::MaxNumberTurnForSpin) {
    // The regeneration period starts with the first spin used.
    Helper::StampUtcTimeString(PlayerData::LastTimeSpinLucky_);
    PlayerData::SaveLastTimeSpinLucky();
  }
  PlayerData::LastNumberTurnSpin_ -= 1;
  PlayerData::SaveNumberTurnSpin();
  IsBusy = true;
  RefreshTime();
  MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::Spin);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ClickSpin);
}

void WheelLuckyManager::OnCompletedRotation() {
  IsReadyToGetReward = false;
  UiWheelLucky_->EnableAnimationReward(WheelLuckyData_->GetIcon(RewardIndex_));
  PlayerData::SaveSateWatchAdsForSpin(false);
  UiWheelLucky_->RefreshLanguageSpin();
}

void WheelLuckyManager::TapToGetReward() {
  if (!IsReadyToGetReward) return;
  PlayTap();
  // Cleared before the grant, so a second tap pays nothing.
  IsReadyToGetReward = false;
  RewardGrants::Grant(*this, RewardId_, WheelLuckyData_->GetQuantity(RewardIndex_), 0);
  IsBusy = false;
  UiWheelLucky_->CloseReward();
}

// Adds one spin per whole period since the stamp, up to the maximum, then sets the wait and
// updates the HUD and the view. With a period of 600 seconds, say, 1500 elapsed and none of 3
// spins left, it adds 2; 600 - 1500 is below zero, so the stamp moves to now and the wait is 600
// again. Moving the stamp keeps a period from being counted twice.
void WheelLuckyManager::RefreshTime() {
  const double since =
      std::chrono::duration<double>(Helper::GetUtcTime() - Helper::ParseUtcTime(PlayerData::LastTimeSpinLucky_)).count();
  // Capped while still a double, as the seconds since a very old stamp could overflow an int. A
  // stamp in the future, as after the clock is set back, counts as 0.
  const int elapsed = since > 0.0 ? static_cast<int>(std::min(since, static_cast<double>(MaxCountedSeconds))) : 0;
  const int gained = elapsed / GameConfig::NextTimeWaitingForSpin;
  const int spins = std::clamp(PlayerData::LastNumberTurnSpin_ + gained, 0, GameConfig::MaxNumberTurnForSpin);
  if (spins != PlayerData::LastNumberTurnSpin_) {
    PlayerData::LastNumberTurnSpin_ = spins;
    PlayerData::SaveNumberTurnSpin();
  }
  int wait = spins == GameConfig::MaxNumberTurnForSpin ? 0 : GameConfig::NextTimeWaitingForSpin - elapsed;
  if (spins < GameConfig::MaxNumberTurnForSpin && wait <= 0) {
    // What lies beyond the last whole period is dropped.
    Helper::StampUtcTimeString(PlayerData::LastTimeSpinLucky_);
    PlayerData::SaveLastTimeSpinLucky();
    wait = GameConfig::NextTimeWaitingForSpin;
  }
  if (UIGameManager* hud = UIGameManager::Instance) {
    if (spins >= 1) {
      hud->EnableLuckyWheel();
    } else {
      hud->DisableLuckyWheel();
    }
  }
  TimeForWaiting_ = wait;
  // False once all spins are back, which leaves Countdown idle and the time hidden.
  IsReadyUpdate_ = wait >= 1 || spins < GameConfig::MaxNumberTurnForSpin;
  RefreshTimeText();
  UiWheelLucky_->RefreshUINumberSpin(spins);
}

void WheelLuckyManager::RefreshTimeText() {
  UiWheelLucky_->RefreshTimeSpin(IsReadyUpdate_);
  if (IsReadyUpdate_) UiWheelLucky_->UpdateTimeNextSpin(Helper::ConvertToTime(TimeForWaiting_));
}

// Counts down while the dialog is closed too, so that the HUD's wheel button wakes up when a spin
// comes back during play.
engine::Routine WheelLuckyManager::Countdown() {
  while (IsUpdate) {
    co_await engine::WaitSeconds{WheelCountdownStepSeconds};
    if (!IsReadyUpdate_) continue;
    TimeForWaiting_ -= 1;
    // The ticks only say when to look: RefreshTime checks the real clock and either adds the spin
    // or sets what is left of the wait.
    if (TimeForWaiting_ < 0) {
      IsReadyUpdate_ = false;
      TimeForWaiting_ = 0;
      RefreshTime();
    } else if (IsEnable) {
      RefreshTimeText();
    }
  }
}

void WheelLuckyManager::PlayTap() const { SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton); }
