// A web page's notifications: the browser shows each one at its time, through its notification
// permission (engine::ShowNotification asks the player on the first try), for as long as the page
// is open, hidden in a background tab included. A page has no scheduler that outlives it: a
// notification still pending when the tab is closed is lost, as the log line scheduling it says.
#include <emscripten/eventloop.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/platform_services.h"
#include "remote/notification_service.h"
#include "remote/platform_notifications.h"

namespace {

// setTimeout counts in a signed 32-bit number of ms; a later time would fire at once.
constexpr double LongestTimerMs = 2147483647.0;

class BrowserNotifications final : public NotificationService {
 public:
  ~BrowserNotifications() override {
    for (const auto& [id, pending] : Pending_) emscripten_clear_timeout(pending->timer);
  }

  void Schedule(const NotificationRequest& request) override {
    Stop(request.id);
    const double delayMs = static_cast<double>(request.delay.count()) * 1000.0;
    if (delayMs > LongestTimerMs) {
      engine::LogInfo("[Local-Notification] notification {0} is recorded, not shown: {1} s is beyond a page's timers",
                      request.id, static_cast<long long>(request.delay.count()));
      return;
    }
    auto pending = std::make_unique<Pending>(Pending{this, request, 0});
    pending->timer = emscripten_set_timeout(&BrowserNotifications::Due, std::max(delayMs, 0.0), pending.get());
    Pending_.insert_or_assign(request.id, std::move(pending));
    engine::LogInfo("[Local-Notification] notification {0} is due in {1} s while the page stays open", request.id,
                    static_cast<long long>(request.delay.count()));
  }

  void Cancel(std::span<const int> ids) override {
    for (const int id : ids) {
      if (Stop(id)) engine::LogInfo("[Local-Notification] notification {0} is cancelled", id);
    }
  }

 private:
  struct Pending {
    BrowserNotifications* owner;
    NotificationRequest request;
    long timer;
  };

  static void Due(void* user) {
    auto* pending = static_cast<Pending*>(user);
    std::string why;
    if (engine::ShowNotification(pending->request.title, pending->request.message, &why)) {
      engine::LogInfo("[Local-Notification] notification {0} is shown", pending->request.id);
    } else {
      engine::LogInfo("[Local-Notification] notification {0} is recorded, not shown: {1}", pending->request.id, why);
    }
    pending->owner->Pending_.erase(pending->request.id);  // frees pending
  }

  // Clears the timer of a pending notification; false when none was pending.
  bool Stop(int id) {
    const auto found = Pending_.find(id);
    if (found == Pending_.end()) return false;
    emscripten_clear_timeout(found->second->timer);
    Pending_.erase(found);
    return true;
  }

  std::map<int, std::unique_ptr<Pending>> Pending_;
};

}  // namespace

std::unique_ptr<NotificationService> PlatformNotificationService(const engine::Settings&) {
  return std::make_unique<BrowserNotifications>();
}
