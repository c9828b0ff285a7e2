/*
 * Runs the more-cash boost from the seconds and stamp kept in the save. Start settles the time
 * passed since the last count, then a routine recounts about once a second, and each count feeds
 * the dialog, the HUD events and, at zero, the end of the boost. A watched video refills the time
 * through the same timer. Starting, refilling and ending all go through SetBoostRunning, which
 * keeps the shared earning factor and the posted events in step.
 */
#include "boosts/more_cash_manager.h"

#include "engine/engine_calls.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/contains.h"
#include "foundation/game_config.h"
#include "foundation/message_manager_interface.h"
#include "foundation/player_data.h"
#include "foundation/time_text.h"
#include "services/rewarded_ad.h"
#include "ui/dialog_frame.h"
#include "ui/sound_manager_extension.h"

namespace {

using ActionID = ActionEnums::ActionID;

// What the dialog promises: three times the profit.
constexpr int ProfitTimes = 3;

// The timer works directly on the PlayerData fields, so TotalTimeMoreCash read elsewhere here is
// the value of the last count.
BoostTimer::Saved SavedMoreCash() {
  return {.seconds = &PlayerData::TotalTimeMoreCash,
          .stamp = &PlayerData::LastTimeForMoreCash_,
          .saveSeconds = &PlayerData::SaveTotalTimeMoreCash,
          .saveStamp = &PlayerData::SaveTimeForMoreCash};
}

}  // namespace

MoreCashManager::MoreCashManager(DialogFrame& frame) : Frame_(&frame), Timer_(SavedMoreCash(), GameConfig::TimeMoreCash) {}

// A component that is not the singleton's instance does nothing, or two would count the same saved
// time. IsUpdate must be set before the routine starts, as its loop tests it first.
void MoreCashManager::Start() {
  if (!IsInstance()) return;
  InitTime();
  IsUpdate = true;
  StartRoutine(Countdown());
  RefreshMultiRewardCoins();
}

// Posts the state even when no boost runs, so that listeners begin from a known one. CountTimeLeft
// stays silent in that case.
void MoreCashManager::InitTime() {
  CurrentTime_ = Timer_.Count();
  if (CurrentTime_ == 0) HandleStateTimeHub.Raise(false);
  SetBoostRunning(CurrentTime_ >= 1);
  UpdateProcessTime();
}

// The wait only sets the pace. The time taken off comes from the clock, so a wait that lasts 3
// seconds costs the boost 3.
engine::Routine MoreCashManager::Countdown() {
  while (IsUpdate) {
    co_await engine::WaitSeconds{CountSeconds};
    if (MultiRewardRunning_) RefreshMultiRewardCoins();
    CountTimeLeft();
  }
}

void MoreCashManager::CountTimeLeft() {
  // SetBoostRunning(false) below clears this flag, so the end is announced once and not at every
  // later tick.
  if (!IsReadyToUse) return;
  CurrentTime_ = Timer_.Count();
  UpdateProcessTime();
  // The button may have to lose its grey look during a count: at 450 left no video is offered, at
  // 449 one is.
  if (IsEnable) RefreshWatchAds();
  if (CurrentTime_ > 0) return;
  HandleStateTimeHub.Raise(false);
  SetBoostRunning(false);
}

// The factor is set before the events go out, so a listener that recomputes the earnings already
// finds the new one.
void MoreCashManager::SetBoostRunning(bool running) {
  IsReadyToUse = running;
  RefreshMoreCashValue();
  ActionManagerExtension::PostActionEvent(this, ActionID::MoreCash, engine::Payload(running));
  ActionManagerExtension::PostActionEvent(this, ActionID::UpdateEarningCoins);
}

void MoreCashManager::UpdateProcessTime() {
  TimeText_ = Helper::ConvertToTime(CurrentTime_);
  if (IsEnable) {
    if (time_process_bar != nullptr) {
      time_process_bar->SetFillAmount(static_cast<float>(CurrentTime_) / static_cast<float>(GameConfig::TimeMoreCash));
    }
    if (text_time_duration != nullptr) text_time_duration->SetText(TimeText_);
  }
  // Raised with the dialog closed too, since the HUD's countdown shows the time then.
  HandleStateTimeText.Raise(TimeText_);
}

void MoreCashManager::OnDestroy() {
  IsUpdate = false;
  // The last count saves the time left. A duplicate must skip this block, or it would clear the
  // factor of the running boost.
  if (IsInstance()) {
    Timer_.Count();
    // The factors belong to this scene's boosts; the next scene sets its own.
    Contains::MultiRewardFromCoins = 0.0f;
  }
  Singleton::OnDestroy();
}

// Nothing is needed on the way out, because the saved stamp already lets the return measure the
// time away.
void MoreCashManager::OnApplicationPause(bool paused) {
  if (paused) return;
  CountTimeLeft();
  RefreshMultiRewardCoins();
}

// The timer takes off the elapsed time before it adds and caps, so a refill never exceeds the cap.
// The events are raised for a refill as well as for a start.
void MoreCashManager::AddMoreCashTime(int value) {
  CurrentTime_ = Timer_.Add(value);
  UpdateProcessTime();
  if (CurrentTime_ == 0) return;
  HandleStateTimeHub.Raise(true);
  SetBoostRunning(true);
}

void MoreCashManager::InteractWatchAds() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  // With 600 left the wait is 600 - 450 + 1 = 151 seconds, after which 449 are left, the first
  // value under the limit.
  if (!IsWatchAdsOffered()) {
    // The greyed button still answers: with when the next video is offered.
    const int wait = PlayerData::TotalTimeMoreCash - WatchAdsBelowSeconds + 1;
    if (auto* messages = engine::FindObjectOfType<IMessageManager>(engine())) {
      messages->ShowMessage(ApplicationLanguage::Text_description_will_available_in + " " + Helper::ConvertToTime(wait));
    }
    return;
  }
  // The time is added in the completion callback, not here.
  RewardedAd::Show(*this, [](MoreCashManager& self) { self.OnWatchAdsCompleted(); }, ReadyCheck::Alert);
}

void MoreCashManager::OnWatchAdsCompleted() {
  AddMoreCashTime(GameConfig::TimeMoreCash);
  RefreshWatchAds();
}

bool MoreCashManager::IsWatchAdsOffered() const { return PlayerData::TotalTimeMoreCash < WatchAdsBelowSeconds; }

void MoreCashManager::RefreshWatchAds() {
  if (button_watch_ads != nullptr) button_watch_ads->greyed = !IsWatchAdsOffered();
}

// IsEnable is set before UpdateProcessTime, which skips the bar and the text while the dialog
// counts as closed. The captions are read anew at each opening.
void MoreCashManager::EnableHud() {
  Frame_->Open(*this);
  IsEnable = true;
  UpdateProcessTime();
  if (text_watch_ads != nullptr) text_watch_ads->SetText(ApplicationLanguage::Text_label_gimme_that);
  if (label_get_profit != nullptr) {
    label_get_profit->SetText(engine::Format(ApplicationLanguage::Text_label_get_x_profit, ProfitTimes));
  }
  RefreshWatchAds();
}

// Closing stops only the dialog's refresh. The boost counts on.
void MoreCashManager::DisableHud() {
  Frame_->Close(*this);
  IsEnable = false;
}

void MoreCashManager::InteractClose() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  DisableHud();
}

bool MoreCashManager::IsEnableMoreCash() const { return PlayerData::TotalTimeMoreCash > 1; }

// With 1 second left the factor is still 2, so earnings are 1 + 2 = 3 times the base. At 0 it
// drops to none.
void MoreCashManager::RefreshMoreCashValue() {
  Contains::MultiRewardFromCoins = PlayerData::TotalTimeMoreCash >= 1 ? MoreCashFactor : 0.0f;
}
