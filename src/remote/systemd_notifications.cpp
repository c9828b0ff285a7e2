/*
 * Turns notification requests into systemd-run and systemctl argument lists and runs them through
 * the injected runner. Schedule first cancels the id's units, then starts a new timer; both steps
 * find the same units because UnitOf alone builds the names. Failures end as logged warnings and
 * are not returned to the caller. SystemdNotificationsProblem needs no instance and checks only
 * the environment it is given.
 */
#include "remote/systemd_notifications.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/format.h"
#include "engine/log.h"

namespace {

// systemctl's exit status for a unit that is not loaded: nothing was pending under that name.
constexpr int kUnitNotLoaded = 5;

// Tries the folders of path from left to right and skips empty entries: "/usr/bin::/bin" tests
// /usr/bin, then /bin. An empty path finds nothing.
bool IsProgramOnPath(std::string_view name, const std::string& path) {
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    // The last folder has no colon after it. npos + 1 wraps to 0, so substr would return the same
    // text again and the loop would never end; the empty view stops it.
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    std::error_code error;
    // The error_code overload makes an unreadable folder count as "not here" instead of throwing.
    // The regular-file test is needed because a directory can pass X_OK too.
    if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace

SystemdNotifications::SystemdNotifications(std::string appId, std::string appName, engine::ProgramRunner run)
    : AppId_(std::move(appId)), AppName_(std::move(appName)), Run_(std::move(run)) {}

// With the app id "game" and id 3 this gives "game-notification-3", to which systemd adds ".timer"
// and ".service".
std::string SystemdNotifications::UnitOf(int id) const { return engine::Format("{0}-notification-{1}", AppId_, id); }

// Builds two command lines in one: the first "--" ends systemd-run's own options, and what follows
// is the notify-send call the timer will make.
std::vector<std::string> SystemdNotifications::ScheduleCommand(const NotificationRequest& request) const {
  const std::string unit = UnitOf(request.id);
  // A timer cannot elapse in the past, and systemd-run refuses a zero delay.
  const long long delay = std::max<long long>(1, request.delay.count());
  std::vector<std::string> command = {
      "systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit,
      engine::Format("--description={0} notification {1}", AppName_, request.id),
      engine::Format("--on-active={0}s", delay),
      // By default a user timer may fire up to a minute late; the player was promised a time.
      "--timer-property=AccuracySec=1s", "--", "notify-send", "--app-name=" + AppName_};
  // This is an option of notify-send, so it has to come before the "--" added next.
  if (request.sound) command.push_back("--hint=string:sound-name:message-new-instant");
  // The second "--" keeps a title or message that begins with "-" from being read as an option of
  // notify-send.
  command.insert(command.end(), {"--", request.title, request.message});
  return command;
}

// Stopping the timer prevents a pending notification; stopping the service ends a notify-send that
// is already running.
std::vector<std::string> SystemdNotifications::CancelCommand(std::span<const int> ids) const {
  std::vector<std::string> command = {"systemctl", "--user", "stop", "--quiet"};
  for (const int id : ids) {
    command.push_back(UnitOf(id) + ".timer");
    command.push_back(UnitOf(id) + ".service");
  }
  return command;
}

void SystemdNotifications::Schedule(const NotificationRequest& request) {
  const int id[] = {request.id};
  // The unit name has to be free, since systemd-run refuses one that is still loaded.
  Cancel(id);
  if (!Run(ScheduleCommand(request), engine::Format("schedule notification {0}", request.id))) return;
  engine::LogInfo("[Local-Notification] notification {0} is due in {1} s", request.id,
                  static_cast<long long>(request.delay.count()));
}

void SystemdNotifications::Cancel(std::span<const int> ids) {
  // Without ids the command would name no unit, and systemctl would reject it.
  if (ids.empty()) return;
  const engine::ProgramOutcome outcome = Run_(CancelCommand(ids));
  // Schedule cancels even when the id was never scheduled, so a unit that is not loaded counts as
  // success here. The exit code is compared only if the program started.
  if (outcome.succeeded() || (outcome.started && outcome.exitCode == kUnitNotLoaded)) return;
  engine::LogWarning("[Local-Notification] could not cancel the pending notifications: {0}",
                     outcome.failure.empty() ? outcome.errorOutput : outcome.failure);
}

bool SystemdNotifications::Run(const std::vector<std::string>& command, std::string_view what) const {
  const engine::ProgramOutcome outcome = Run_(command);
  if (outcome.succeeded()) return true;
  // The runner's own failure text comes first; otherwise the reason is put together as
  // "systemd-run ended with status 1: " and the error output.
  const std::string reason = !outcome.failure.empty() ? outcome.failure
                             : engine::Format("{0} ended with status {1}: {2}", command.front(), outcome.exitCode,
                                              outcome.errorOutput);
  engine::LogWarning("[Local-Notification] could not {0}: {1}", what, reason);
  return false;
}

// Returns the first obstacle found, in the order session, bus, programs, so later ones appear only
// once the earlier ones are solved.
std::string SystemdNotificationsProblem(const engine::EnvironmentLookup& environment) {
  const auto set = [&](const char* variable) { return environment(variable).has_value(); };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    return "no graphical session to show them in (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  }
  if (!set("DBUS_SESSION_BUS_ADDRESS")) {
    const std::optional<std::string> runtime = environment("XDG_RUNTIME_DIR");
    std::error_code error;
    if (!runtime || !std::filesystem::exists(std::filesystem::path(*runtime) / "bus", error)) {
      return "no user session bus to schedule them through (neither DBUS_SESSION_BUS_ADDRESS is set nor "
             "XDG_RUNTIME_DIR/bus there)";
    }
  }
  // An unset PATH is treated as empty, so systemd-run is then the program reported.
  const std::string path = environment("PATH").value_or("");
  if (!IsProgramOnPath("systemd-run", path)) return "systemd-run is not installed (Debian package systemd)";
  if (!IsProgramOnPath("notify-send", path)) return "notify-send is not installed (Debian package libnotify-bin)";
  return {};
}
