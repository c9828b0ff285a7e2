/*
 * Keeps scheduled notifications in a map by id and logs them instead of showing them. Nothing here
 * watches the delay, so an entry stays pending until it is cancelled or replaced.
 */
#include "remote/recorded_notifications.h"

#include "engine/log.h"

void RecordedNotifications::Schedule(const NotificationRequest& request) {
  Pending_.insert_or_assign(request.id, request);
  engine::LogInfo("[Local-Notification] notification {0} (\"{1}\") is recorded for {2} s from now, not shown: {3}",
                  request.id, request.title, static_cast<long long>(request.delay.count()), WhyNotDelivered_);
}

void RecordedNotifications::Cancel(std::span<const int> ids) {
  ++CancelCalls_;
  for (const int id : ids) {
    if (Pending_.erase(id) > 0) engine::LogInfo("[Local-Notification] notification {0} is cancelled", id);
  }
}
