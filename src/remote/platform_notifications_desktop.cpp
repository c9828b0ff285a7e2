/*
 * Picks the desktop's notification service by asking first whether systemd timers can be used. The
 * check answers with a description of the problem, and an empty one means there is none; otherwise
 * that text becomes the recorder's reason, repeated in its log lines.
 */
#include "remote/platform_notifications.h"

#include <string>

#include "engine/log.h"
#include "engine/settings.h"
#include "foundation/version.h"
#include "remote/recorded_notifications.h"
#include "remote/systemd_notifications.h"

std::unique_ptr<NotificationService> PlatformNotificationService(const engine::Settings& settings) {
  const std::string problem =
      SystemdNotificationsProblem([&settings](const std::string& variable) { return settings.Environment(variable); });
  if (!problem.empty()) {
    engine::LogInfo("[Local-Notification] this desktop cannot show notifications at their time: {0}", problem);
    return std::make_unique<RecordedNotifications>("this desktop cannot show them: " + problem);
  }
  return std::make_unique<SystemdNotifications>(std::string(Version::bundleIdentifier),
                                                std::string(Version::productName), engine::RunProgram);
}
