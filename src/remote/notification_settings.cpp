/*
 * Declares the notification switch to the settings catalog and picks the service a run uses: the
 * platform's, or one that only records.
 */
#include "remote/notification_settings.h"

#include <string>

#include "engine/settings.h"
#include "remote/platform_notifications.h"
#include "remote/recorded_notifications.h"

namespace {

constexpr engine::SettingDeclaration kNotificationSettingList[] = {&kDeliverNotifications};

}  // namespace

engine::SettingGroup NotificationSettingGroup() { return {"Notifications", kNotificationSettingList}; }

std::unique_ptr<NotificationService> NotificationServiceFor(const engine::Settings& settings, bool headless) {
  // A value set explicitly wins over the default in both directions: a headless run with the
  // switch on delivers, a windowed one with it off records.
  const bool deliver = settings.Has(kDeliverNotifications) ? settings.Get(kDeliverNotifications) : !headless;
  if (!deliver) {
    return std::make_unique<RecordedNotifications>(
        headless ? "a headless run only records them (the notifications setting turns delivering on)"
                 : "delivering them is off (the notifications setting)");
  }
  return PlatformNotificationService(settings);
}
