#pragma once

#include <memory>

namespace engine {
class Settings;
}
class NotificationService;

// The notifications this build can deliver. The desktop's are timers of the user's systemd session
// when it can run them (SystemdNotificationsProblem), otherwise a record saying why not; a web
// page's are shown by the browser while the page is open (BrowserNotifications).
std::unique_ptr<NotificationService> PlatformNotificationService(const engine::Settings& settings);
