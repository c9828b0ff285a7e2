#include "remote/systemd_notifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/setting_catalog.h"
#include "engine/settings.h"
#include "remote/notification_settings.h"
#include "remote/recorded_notifications.h"
#include "support/test_folder.h"

namespace {

using Command = std::vector<std::string>;

// Runs nothing: records each command and answers with the next outcome given (success after them).
struct RecordingRunner {
  std::vector<Command> commands;
  // Used up from the front, so the list must follow the order in which the code under test issues
  // its commands.
  std::vector<engine::ProgramOutcome> outcomes;

  // The returned function keeps a pointer to this object, so the recorder has to outlive the
  // SystemdNotifications that holds it and must not move. The tests declare it first for that
  // reason.
  engine::ProgramRunner Runner() {
    return [this](const Command& command) {
      commands.push_back(command);
      if (outcomes.empty()) return engine::ProgramOutcome{.started = true, .exitCode = 0};
      // Copied out before the erase, which destroys the front element.
      engine::ProgramOutcome next = outcomes.front();
      outcomes.erase(outcomes.begin());
      return next;
    };
  }
};

// Backquotes, a semicolon and $HOME would all be acted on by a shell, so finding them unchanged in
// the command shows that no shell quoting or expansion took place. Sound is left at its default,
// which the expected command shows to be on.
NotificationRequest Request(std::string title) {
  return {.id = 1, .delay = std::chrono::seconds(223199), .title = std::move(title), .message = "Come; back `now` $HOME"};
}

TEST(SystemdNotifications, ATransientUserTimerRunsTheNotifierWithTheTextsAsArgumentsAndCancelStopsItById) {
  const engine::LogCapture logs;
  RecordingRunner run;
  SystemdNotifications desktop("com.squadron.merge", "Squadron", run.Runner());

  // The leading dash makes the title look like an option, and the quotes and the pipe would matter
  // to a shell.
  desktop.Schedule(Request("-Your squadron's \"planes\" | wait"));
  // Both units are named because the timer may still be waiting or may already have started its
  // service.
  const Command stopFirst = {"systemctl", "--user", "stop", "--quiet",
                             "com.squadron.merge-notification-1.timer", "com.squadron.merge-notification-1.service"};
  // There are two "--" here: the first ends the options of systemd-run, the second those of
  // notify-send. Without the second, the title that starts with a dash would be parsed as an
  // option.
  const Command schedule = {"systemd-run", "--user", "--quiet", "--collect", "--unit=com.squadron.merge-notification-1",
                            "--description=Squadron notification 1", "--on-active=223199s",
                            "--timer-property=AccuracySec=1s", "--", "notify-send", "--app-name=Squadron",
                            "--hint=string:sound-name:message-new-instant", "--",
                            "-Your squadron's \"planes\" | wait", "Come; back `now` $HOME"};
  EXPECT_EQ(run.commands, (std::vector<Command>{stopFirst, schedule}))
      << "a pending one of the same id goes first; the texts are single arguments after the options' end";

  NotificationRequest silent = Request("t");
  silent.sound = false;
  silent.delay = std::chrono::seconds(0);
  // Asks for the argument list itself, so the two changed fields can be checked without going
  // through Schedule.
  const Command silentCommand = desktop.ScheduleCommand(silent);
  EXPECT_EQ(std::count(silentCommand.begin(), silentCommand.end(), "--hint=string:sound-name:message-new-instant"), 0);
  // Index 6 follows the program name, --user, --quiet, --collect, --unit and --description; adding
  // an option before --on-active shifts it. The delay of 0 seconds comes out as 1.
  EXPECT_EQ(silentCommand[6], "--on-active=1s") << "a timer cannot elapse at once";

  run.commands.clear();
  const int pair[] = {0, 1};
  // Two ids give one systemctl call with four units, and id 0 is included although it was not
  // scheduled.
  desktop.Cancel(pair);
  EXPECT_EQ(run.commands, (std::vector<Command>{{"systemctl", "--user", "stop", "--quiet",
                                                  "com.squadron.merge-notification-0.timer",
                                                  "com.squadron.merge-notification-0.service",
                                                  "com.squadron.merge-notification-1.timer",
                                                  "com.squadron.merge-notification-1.service"}}));
  EXPECT_FALSE(logs.Contains(engine::LogLevel::Warning, "")) << "nothing failed";
}

TEST(SystemdNotifications, AFailedCommandIsLoggedWithWhatItSaidAndNothingPendingIsNoFailure) {
  const engine::LogCapture logs;
  RecordingRunner run;
  SystemdNotifications desktop("app", "Squadron", run.Runner());
  // Schedule issues two commands, so the first outcome answers the stop and the second answers
  // systemd-run. Status 5 with "not loaded" is the usual reply when no such timer exists and must
  // not stop the scheduling.
  run.outcomes = {{.started = true, .exitCode = 5, .errorOutput = "Unit app-notification-1.timer not loaded."},
                  {.started = true, .exitCode = 1, .errorOutput = "Failed to connect to bus: No medium found"}};
  desktop.Schedule(Request("t"));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "could not schedule notification 1: systemd-run ended with status 1: Failed to connect to bus"));
  EXPECT_FALSE(logs.Contains(engine::LogLevel::Info, "is due")) << "no success claimed";
  EXPECT_FALSE(logs.Contains(engine::LogLevel::Warning, "cancel")) << "a unit not loaded had nothing pending";

  // With started false there is no exit status to report, so the warning carries the failure text
  // instead.
  run.outcomes = {{.started = false, .failure = "cannot start systemctl: No such file or directory"}};
  const int pair[] = {0, 1};
  desktop.Cancel(pair);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "could not cancel the pending notifications: cannot start systemctl: No such file"));
}

TEST(SystemdNotifications, TheDesktopIsUsedOnlyWithASessionAndBothPrograms) {
  const engine::test_support::TestFolder folder;
  const std::filesystem::path bin = folder.Path() / "bin";
  // Puts a stub into bin and gives its owner all permissions, because a file that cannot be
  // executed would not pass for an installed program.
  const auto program = [&](const char* name) {
    const std::filesystem::path file = folder.Write(std::filesystem::path("bin") / name, "#!/bin/sh\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  };
  // A plain file named bus in the runtime folder is enough to count as the session bus; no
  // connection is made to it.
  folder.Write("run/bus", "");
  program("systemd-run");

  using Variables = std::map<std::string, std::string>;
  const auto problem = [&](const Variables& variables) {
    return SystemdNotificationsProblem([variables](const std::string& name) -> std::optional<std::string> {
      const auto found = variables.find(name);
      return found == variables.end() ? std::nullopt : std::optional(found->second);
    });
  };
  // The first entry does not exist, so the search has to carry on to the second.
  const std::string path = "/nonexistent:" + bin.string();
  const std::string runtime = (folder.Path() / "run").string();
  EXPECT_NE(problem({{"XDG_RUNTIME_DIR", runtime}, {"PATH", path}}).find("no graphical session"), std::string::npos);
  EXPECT_NE(problem({{"DISPLAY", ":0"}, {"PATH", path}}).find("no user session bus"), std::string::npos);
  // This runtime folder exists but holds no bus file.
  EXPECT_NE(problem({{"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", bin.string()}, {"PATH", path}}).find("no user session bus"),
            std::string::npos);
  // Wayland alone counts as a graphical session, so the check gets as far as the program that is
  // still absent.
  EXPECT_NE(problem({{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", runtime}, {"PATH", path}})
                .find("notify-send is not installed (Debian package libnotify-bin)"),
            std::string::npos);
  // A bus address replaces the runtime folder, and without PATH even the systemd-run stub cannot
  // be found.
  EXPECT_NE(problem({{"DISPLAY", ":0"}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/x"}}).find("systemd-run is not installed"),
            std::string::npos);
  program("notify-send");
  EXPECT_EQ(problem({{"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", runtime}, {"PATH", path}}), "");

  // A run without the desktop, or with delivering off, records them and says why.
  const engine::SettingCatalog catalog({NotificationSettingGroup()});
  // Tells the services apart by type: anything but RecordedNotifications reads as "delivered",
  // otherwise the recorded reason is returned.
  const auto reasonOf = [&](std::vector<std::string> arguments, bool headless, Variables variables) {
    const engine::Settings settings(catalog, arguments, [variables](const std::string& name) -> std::optional<std::string> {
      const auto found = variables.find(name);
      return found == variables.end() ? std::nullopt : std::optional(found->second);
    });
    const auto service = NotificationServiceFor(settings, headless);
    const auto* recorded = dynamic_cast<const RecordedNotifications*>(service.get());
    return recorded == nullptr ? std::string("delivered") : recorded->whyNotDelivered();
  };
  const Variables desktop = {{"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", runtime}, {"PATH", path}};
  EXPECT_EQ(reasonOf({}, false, desktop), "delivered");
  EXPECT_NE(reasonOf({}, true, desktop).find("a headless run only records them"), std::string::npos);
  // Asking for notifications explicitly overrides the headless default tested just above.
  EXPECT_EQ(reasonOf({"--notifications"}, true, desktop), "delivered");
  EXPECT_NE(reasonOf({"--notifications=off"}, false, desktop).find("delivering them is off"), std::string::npos);
  EXPECT_NE(reasonOf({}, false, {{"PATH", path}}).find("this desktop cannot show them: no graphical session"),
            std::string::npos);
}

}  // namespace
