#include "remote/notification_settings.h"

#include <string>

#include "engine/log.h"
#include "engine/settings.h"
#include "foundation/version.h"
#include "remote/recorded_notifications.h"
#include "remote/systemd_notifications.h"

namespace {

constexpr engine::SettingDeclaration kNotificationSettingList[] = {&kDeliverNotifications};

}  // namespace

engine::SettingGroup NotificationSettingGroup() { return {"Notifications", kNotificationSettingList}; }

std::unique_ptr<NotificationService> NotificationServiceFor(const engine::Settings& settings, bool headless) {
  const bool deliver = settings.Has(kDeliverNotifications) ? settings.Get(kDeliverNotifications) : !headless;
  if (!deliver) {
    return std::make_unique<RecordedNotifications>(
        headless ? "a headless run only records them (the notifications setting turns delivering on)"
                 : "delivering them is off (the notifications setting)");
  }
  const std::string problem =
      SystemdNotificationsProblem([&settings](const std::string& variable) { return settings.Environment(variable); });
  if (!problem.empty()) {
    engine::LogInfo("[Local-Notification] this desktop cannot show notifications at their time: {0}", problem);
    return std::make_unique<RecordedNotifications>("this desktop cannot show them: " + problem);
  }
  return std::make_unique<SystemdNotifications>(std::string(Version::bundleIdentifier),
                                                std::string(Version::productName), engine::RunProgram);
}
