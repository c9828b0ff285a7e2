#pragma once

#include <chrono>
#include <memory>

#include "engine/subscription.h"
#include "foundation/singleton.h"
#include "remote/notification_service.h"

// The retention notifications: when the game goes to the background or quits, a pair is scheduled
// for the next day's Contains::time_to_push seconds after midnight (local time) and two days after
// that; when the player comes back, both are cancelled, so a player who returns in time never gets
// them. The application controller says when (ApplicationManager::OnApplicationPauseChanged).
class LocalNotification final : public Singleton<LocalNotification> {
 public:
  // The pair's ids, and how long after the first the second comes.
  static constexpr int FirstId = 0;
  static constexpr int SecondId = 1;
  static constexpr std::chrono::seconds SecondAfterFirst{172800};  // two days

  // service: where the notifications go (NotificationServiceFor).
  explicit LocalNotification(std::unique_ptr<NotificationService> service);

  // Schedules the pair, unless notifications are off in the settings or the language has no texts
  // for them.
  void EnableRetentionNotification();
  // Cancels the pair, pending or not.
  void DisableRetentionNotification();

  // The delay of the first notification from now: the seconds left of today (to 23:59:59, local
  // time) plus Contains::time_to_push.
  std::chrono::seconds RetentionDelay() const;

  NotificationService& service() const { return *Service_; }

  // Subscribes to pause and resume, and cancels what an earlier run left pending: the player is back.
  void Awake() override;

 private:
  void PauseChanged(bool paused);

  std::unique_ptr<NotificationService> Service_;
  engine::Subscription PauseListener_;
};
