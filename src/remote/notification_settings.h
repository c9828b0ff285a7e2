#pragma once

#include <memory>

#include "engine/setting_declaration.h"

namespace engine {
class Settings;
}
class NotificationService;

// Whether the game hands its notifications to the desktop. Off, they are only recorded and logged,
// so that an unattended run (tests, soak runs) leaves nothing behind on the machine.
inline constexpr engine::SwitchSetting kDeliverNotifications{
    .name = "notifications",
    .help = "have the desktop show the game's notifications at their time, also with the game closed\n"
            "(a timer of the user's systemd session running notify-send); off: only log them",
    .shownDefault = "on in a window, off headless"};

// The setting above, for the game's catalog.
engine::SettingGroup NotificationSettingGroup();

// The notification service of a run: the platform's (PlatformNotificationService) when delivering
// is on, otherwise a record of them whose log lines say why they are not shown.
std::unique_ptr<NotificationService> NotificationServiceFor(const engine::Settings& settings, bool headless);
