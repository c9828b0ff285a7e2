/*
 * Keeps a pair of reminder notifications scheduled while the player is away. Awake subscribes to
 * the pause event and clears the pair; from then on each pause schedules it and each resume
 * cancels it. Both directions use the same two fixed ids, so cancelling needs no record of what
 * was scheduled.
 */
#include "remote/local_notification.h"

#include "engine/civil_time.h"
#include "engine/clock.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"

namespace {

// The retention pair's look on a phone: red, with sound, vibration and lights, the big icon and the
// game's own sound, in the default channel.
NotificationRequest RetentionRequest(int id, std::chrono::seconds delay, const std::string& title,
                                     const std::string& message) {
  return {.id = id,
          .delay = delay,
          .title = title,
          .message = message,
          .colour = {.r = 255, .g = 68, .b = 68, .a = 255},
          .sound = true,
          .vibration = true,
          .lights = true,
          .largeIcon = "notify_icon_big",
          .soundName = "notification_sound",
          .channel = "default"};
}

}  // namespace

LocalNotification::LocalNotification(std::unique_ptr<NotificationService> service) : Service_(std::move(service)) {}

void LocalNotification::Awake() {
  Singleton::Awake();
  // An object that is not the singleton's instance must not subscribe, or each pause would be
  // handled twice.
  if (!IsInstance()) return;
  PauseListener_ = ApplicationManager::OnApplicationPauseChanged.Subscribe<&LocalNotification::PauseChanged>(this);
  DisableRetentionNotification();
}

void LocalNotification::PauseChanged(bool paused) {
  if (paused) {
    EnableRetentionNotification();
  } else {
    DisableRetentionNotification();
  }
}

// With time_to_push at 36000, a call at 22:00:00 finds 7199 s left and returns 43199 s, which
// lands at 09:59:59 the next day. The clamp to 0 keeps a call in the day's last second from
// subtracting time.
std::chrono::seconds LocalNotification::RetentionDelay() const {
  const engine::LocalTime now = engine::ClockOf(engine()).LocalNow();
  engine::CivilTime endOfToday = engine::ToCivil(now);
  endOfToday.hour = 23;
  endOfToday.minute = 59;
  endOfToday.second = 59;
  const auto left = std::chrono::floor<std::chrono::seconds>(engine::LocalFromCivil(endOfToday) - now);
  return std::max(left, std::chrono::seconds(0)) + std::chrono::seconds(Contains::time_to_push);
}

void LocalNotification::EnableRetentionNotification() {
  // Logged ahead of the checks below, so this line alone does not show that anything was
  // scheduled.
  engine::LogInfo("[Local-Notification] Start Register the local retention notification!");
  if (!Contains::IsNotificationOn()) return;
  const std::chrono::seconds delay = RetentionDelay();
  const std::string title = ApplicationLanguage::GetRandomTitleNotification();
  const std::string message = ApplicationLanguage::GetRandomDescriptionNotification();
  if (title.empty() || message.empty()) return;
  Service_->Schedule(RetentionRequest(FirstId, delay, title, message));
  // The second request repeats the same title and message, and its delay also counts from now,
  // hence the sum.
  Service_->Schedule(RetentionRequest(SecondId, delay + SecondAfterFirst, title, message));
}

void LocalNotification::DisableRetentionNotification() {
  constexpr int pair[] = {FirstId, SecondId};
  // The notification switch is not asked here, so a pair scheduled before it was turned off is
  // still cancelled.
  Service_->Cancel(pair);
}
