/*
 * Shows one message at a time and takes it down after a wait in game time. isVisible_ turns a
 * repeated show or hide into a no-op, and HideRoutine_ keeps the pending wait so that an early
 * hide can stop it.
 */
#include "reward/notification_controller.h"

#include <string>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/preferences.h"
#include "engine/routine.h"
#include "engine/ui/text.h"

void NotificationController::Start() {
  // Hidden before the preferences are read: in the other order this line would hide the stored
  // message while isVisible_ stayed true.
  Banner_->SetActive(false);
  engine::Preferences& preferences = engine::PreferencesOf(engine());
  if (preferences.GetInt(ShowNextStartKey) > 0) {
    ShowNotification(preferences.GetString(MessageNextStartKey));
    preferences.SetInt(ShowNextStartKey, 0);
    preferences.SetString(MessageNextStartKey, "");
  }
}

void NotificationController::ShowNotification(std::string_view message) {
  if (isVisible_) return;
  isVisible_ = true;
  textMessage->SetText(message);
  Banner_->SetActive(true);
  onShow.Raise();
  HideRoutine_ = StartRoutine(HideLater());
}

void NotificationController::HideNotification() {
  if (!isVisible_) return;
  isVisible_ = false;
  // Hidden early, the wait must not cut the next message short.
  StopRoutine(HideRoutine_);
  Banner_->SetActive(false);
  onHide.Raise();
}

engine::Routine NotificationController::HideLater() {
  co_await engine::WaitSeconds{hideAfter};
  HideRoutine_ = {};  // this routine ends here: nothing to stop
  HideNotification();
}
