#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/environment_lookup.h"
#include "engine/program_run.h"
#include "remote/notification_service.h"

// Local notifications delivered by the desktop at their time, also with the game closed: each one
// is a transient timer of the user's systemd session that runs notify-send once it elapses. A
// notification is its own pair of units, "<app id>-notification-<id>.timer" and ".service", so that
// cancelling by id stops exactly those. Timers live in the user's session: a log-out or a reboot
// drops them, as a phone's reboot drops a game's pending notifications.
//
// Every command is a list of arguments run without a shell (engine::RunProgram), so no title or
// message is ever read as a command. A command that fails is logged with what it wrote.
class SystemdNotifications final : public NotificationService {
 public:
  // appId: the app's identifier (Version::bundleIdentifier); appName: the name the notifier shows.
  // run: engine::RunProgram, or a recorder in tests.
  SystemdNotifications(std::string appId, std::string appName, engine::ProgramRunner run);

  // Stops a pending notification of the same id first, then starts its timer.
  void Schedule(const NotificationRequest& request) override;
  void Cancel(std::span<const int> ids) override;

  // The command that schedules request, and the one that cancels ids.
  std::vector<std::string> ScheduleCommand(const NotificationRequest& request) const;
  std::vector<std::string> CancelCommand(std::span<const int> ids) const;

 private:
  std::string UnitOf(int id) const;
  // Runs command; false, with a warning naming what it was for, when it failed.
  bool Run(const std::vector<std::string>& command, std::string_view what) const;

  std::string AppId_;
  std::string AppName_;
  engine::ProgramRunner Run_;
};

// Why this desktop cannot deliver notifications through SystemdNotifications, or empty when it can:
// it needs a graphical session (DISPLAY or WAYLAND_DISPLAY), the user's session bus
// (DBUS_SESSION_BUS_ADDRESS, or XDG_RUNTIME_DIR/bus) and the programs systemd-run and notify-send
// on PATH. environment: the process's (engine::ProcessEnvironment) or a test's.
std::string SystemdNotificationsProblem(const engine::EnvironmentLookup& environment);
