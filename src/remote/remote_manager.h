#pragma once

#include <optional>
#include <string_view>

#include "engine/subscription.h"
#include "foundation/singleton.h"

namespace engine {
class Routine;
}
class RemoteSettings;
class UpdateMessage;

// Reads the game's three remote settings when they arrive: the hour offset of the retention
// notification (Contains::time_to_push) and the newest published version with its skip flag, which
// bring up the update message once the game is ready, at most once per scene start.
class RemoteManager final : public Singleton<RemoteManager> {
 public:
  // The remote keys and their defaults.
  static constexpr std::string_view NotificationTimeKey = "notification_time";
  static constexpr int NotificationTimeDefault = 36000;  // s after midnight: 10:00
  static constexpr int NotificationTimeLongest = 604800;  // s: a week, as the backend allows
  static constexpr std::string_view UpdateVersionKey = "update_version";
  static constexpr long long UpdateVersionDefault = 0;  // none published
  static constexpr std::string_view UpdateSkipKey = "update_skip";
  static constexpr bool UpdateSkipDefault = false;

  // settings: the remote-settings service, which must outlive this manager; updateMessage: the
  // message the update check shows (none: the check shows nothing).
  RemoteManager(RemoteSettings& settings, UpdateMessage* updateMessage);

  bool IsInit = false;           // subscribed to the remote settings' completion
  bool is_check_update = false;  // the update check has been started
  bool is_fetch_value = false;   // a completion has arrived

  // Subscribes RemoteSettingsOnCompleted to the remote settings' completion (again: replacing the
  // subscription). Creation does it too.
  void InitRemoteConfig();
  // The completion: refreshes the notification time, then starts the update check the first time.
  // Its three arguments (from the server, changed, count) are not needed.
  void RemoteSettingsOnCompleted(bool fromServer, bool changed, int serverKeys);
  // Contains::time_to_push = "notification_time" (default 36000; a value beyond a week or below 0
  // keeps the default).
  void RefreshValueNotification();
  // Starts the update check unless it was started.
  void RefreshUpdate();
  // Shows the update message when the published version ("update_version") is newer than this build
  // and than the version the player skipped; it may be skipped when "update_skip" says so. An
  // unreadable build number skips the check.
  void CheckUpdate();

  // A whole number written in decimal digits alone; nullopt for anything else.
  static std::optional<long long> WholeNumberOf(std::string_view text);

  void Awake() override;

 private:
  // Waits for the board to be ready (ApplicationManager::IsGameReady), then CheckUpdate.
  engine::Routine CheckUpdateWhenGameReady();
  void StartUpdateCheck();

  RemoteSettings* Settings_;
  UpdateMessage* UpdateMessage_;
  engine::Subscription CompletedListener_;
};
