/*
 * Keeps the timing and state of the game's alerts and leaves the drawing to a UIMessageManager,
 * which may be null. ShowMessage and ShowNotice set a time left and start one HideWhenTimeIsUp
 * routine each; calls made while it runs only change the text and renew the time. The force
 * message has no timer and keeps its two callbacks until a button takes them. Rate requests meet
 * in RequestRate, and WaitForNoDialog shows the prompt. Each flag stands for a running routine, so
 * it must be cleared wherever that routine ends or is stopped.
 */
#include "ui/message_manager.h"

#include <utility>

#include "engine/routine.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/player_data.h"
#include "ui/ui_message_manager.h"
#include "ui/sound_manager_extension.h"

namespace {

constexpr float StepSeconds = 1.0f;

bool IsApplicationDialogOpen() {
  const ApplicationManager* application = ApplicationManager::Instance;
  // Without an application manager no dialog counts as open, so the rate prompt is not held back.
  return application != nullptr && application->IsDialogEnable;
}

}  // namespace

MessageManager::MessageManager(UIMessageManager* view) : UiMessageManager_(view) {}

void MessageManager::ShowMessage(std::string_view text) {
  if (!isActiveAndEnabled()) return;
  if (UiMessageManager_ != nullptr) UiMessageManager_->SetMessage(text);
  // The time is set anew, not added to, so a burst of messages does not pile up a long wait.
  TimeDisable_ = MessageSeconds;
  // The running routine picks up the new time. A second one would take steps from the same counter
  // and hide the line too early.
  if (IsEnableMessage_) return;
  if (UiMessageManager_ != nullptr) UiMessageManager_->EnableMessageHud();
  IsEnableMessage_ = true;
  MessageRoutine_ = StartRoutine(HideWhenTimeIsUp(TimedOverlay::Message));
}

void MessageManager::ShowNotice(std::string_view text, const engine::ArtRef& icon) {
  if (!isActiveAndEnabled()) return;
  if (UiMessageManager_ != nullptr) UiMessageManager_->SetNotice(text, icon);
  TimeDisableNotice_ = NoticeSeconds;
  if (IsEnableNotice_) return;
  if (UiMessageManager_ != nullptr) UiMessageManager_->EnableNoticeHud();
  IsEnableNotice_ = true;
  NoticeRoutine_ = StartRoutine(HideWhenTimeIsUp(TimedOverlay::Notice));
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::NoticeMissionCompleted);
}

void MessageManager::ShowForceMessage(std::string_view text, bool can_close, std::function<void()> onCompleted,
                                      std::function<void()> onClose) {
  // Callbacks still stored from an earlier force message are dropped here without being run.
  OnCompletedForceMessage_ = std::move(onCompleted);
  OnCloseForceMessage = std::move(onClose);
  if (UiMessageManager_ == nullptr) return;
  UiMessageManager_->SetForceMessage(text);
  UiMessageManager_->SetCloseState(can_close);
  UiMessageManager_->EnableForceHud();
}

void MessageManager::ShowRate(bool is_force_open) {
  RequestRate(ApplicationLanguage::Text_description_rate_me, ApplicationLanguage::Text_label_rate_now, is_force_open);
}

void MessageManager::AskRate(std::string_view description, std::string_view buttonLabel) {
  // Set before RequestRate's checks, so it stays true even when the request is turned down.
  IsRateAsked_ = true;
  RequestRate(description, buttonLabel, false);
}

void MessageManager::RequestRate(std::string_view description, std::string_view buttonLabel, bool is_force_open) {
  if (!isActiveAndEnabled()) return;
  if (PlayerData::IsOpenRate() && !is_force_open) return;
  // Holds for forced requests as well: is_force_open lifts only the rated check, so no second
  // waiting routine is started.
  if (IsCheckEnableRate_) return;
  IsCheckEnableRate_ = true;
  if (UiMessageManager_ != nullptr) UiMessageManager_->SetRate(description, buttonLabel);
  RateRoutine_ = StartRoutine(WaitForNoDialog());
}

void MessageManager::DisableMessageHud() {
  StopRoutine(MessageRoutine_);
  // The stopped routine can no longer clear its flag. Left true, it would make the next
  // ShowMessage return early, with no routine to hide the line.
  IsEnableMessage_ = false;
  TimeDisable_ = 0;
  if (UiMessageManager_ != nullptr) UiMessageManager_->DisableMessageHud();
}

void MessageManager::DisableNoticeHud() {
  StopRoutine(NoticeRoutine_);
  IsEnableNotice_ = false;
  TimeDisableNotice_ = 0;
  if (UiMessageManager_ != nullptr) UiMessageManager_->DisableNoticeHud();
}

void MessageManager::DisableForceHud() {
  if (UiMessageManager_ != nullptr) UiMessageManager_->DisableForceHud();
}

bool MessageManager::IsEnableForce() const { return UiMessageManager_ != nullptr && UiMessageManager_->IsForceHudShown(); }

void MessageManager::DoCompletedForceMessage() {
  if (auto completed = std::exchange(OnCompletedForceMessage_, nullptr)) completed();
}

void MessageManager::DoCloseForceMessage() {
  if (auto closed = std::exchange(OnCloseForceMessage, nullptr)) closed();
}

void MessageManager::OnDisable() {
  // The engine has already stopped this component's routines.
  DisableMessageHud();
  DisableNoticeHud();
  // WaitForNoDialog was stopped before it could clear this, and a flag left true would refuse
  // every later rate request.
  IsCheckEnableRate_ = false;
}

engine::Routine MessageManager::HideWhenTimeIsUp(TimedOverlay overlay) {
  const bool isNotice = overlay == TimedOverlay::Notice;
  // A reference, so that the loop sees the time a newer text sets while it waits.
  float& timeLeft = isNotice ? TimeDisableNotice_ : TimeDisable_;
  while (timeLeft > 0) {
    // Taken off before the wait, so a time of 2 gives exactly two steps. A message that comes 0.4
    // s into its step sets the time back to 1; the step is finished and one more follows, 1.6 s in
    // all.
    timeLeft -= StepSeconds;
    co_await engine::WaitSeconds{StepSeconds};
  }
  (isNotice ? IsEnableNotice_ : IsEnableMessage_) = false;
  if (UiMessageManager_ == nullptr) co_return;
  if (isNotice) {
    UiMessageManager_->DisableNoticeHud();
  } else {
    UiMessageManager_->DisableMessageHud();
  }
}

engine::Routine MessageManager::WaitForNoDialog() {
  co_await engine::WaitUntil{[] { return !IsApplicationDialogOpen(); }};
  if (UiMessageManager_ != nullptr) UiMessageManager_->EnableRateHud();
  IsCheckEnableRate_ = false;
}
