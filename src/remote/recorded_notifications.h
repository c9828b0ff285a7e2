#pragma once

#include <map>
#include <string>

#include "remote/notification_service.h"

// The notifications of a desktop that cannot deliver them (no scheduler, a headless run): each one
// is kept here as pending and logged with the reason it will not be shown, so that the player (or
// the test reading the log) knows what would have come when. Tests read pending() to see what the
// game asked for.
class RecordedNotifications final : public NotificationService {
 public:
  // whyNotDelivered: the reason given in the log for every notification scheduled here, e.g.
  // "notify-send is not installed".
  explicit RecordedNotifications(std::string whyNotDelivered) : WhyNotDelivered_(std::move(whyNotDelivered)) {}

  void Schedule(const NotificationRequest& request) override;
  void Cancel(std::span<const int> ids) override;

  // The notifications scheduled and not cancelled, by id.
  const std::map<int, NotificationRequest>& pending() const { return Pending_; }
  // How many Cancel calls were made, whatever they found.
  int cancelCalls() const { return CancelCalls_; }
  const std::string& whyNotDelivered() const { return WhyNotDelivered_; }

 private:
  std::string WhyNotDelivered_;
  std::map<int, NotificationRequest> Pending_;
  int CancelCalls_ = 0;
};
