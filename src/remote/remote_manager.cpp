/*
 * Acts on the remote settings once their fetch has completed. The completion first updates the
 * notification time, then starts a routine that waits for the game to be ready and compares
 * versions. The flag is_check_update lets that routine start once per manager, whether the
 * completion or RefreshUpdate asks first.
 */
#include "remote/remote_manager.h"

#include <charconv>

#include "engine/log.h"
#include "engine/routine.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "foundation/version.h"
#include "remote/remote_settings.h"
#include "remote/update_message.h"

RemoteManager::RemoteManager(RemoteSettings& settings, UpdateMessage* updateMessage)
    : Settings_(&settings), UpdateMessage_(updateMessage) {}

void RemoteManager::Awake() {
  Singleton::Awake();
  if (!IsInstance()) return;
  InitRemoteConfig();
}

void RemoteManager::InitRemoteConfig() {
  CompletedListener_ = Settings_->Completed.Subscribe<&RemoteManager::RemoteSettingsOnCompleted>(this);
  IsInit = true;
}

// A failed fetch completes too, so the steps below also run on saved values or defaults.
void RemoteManager::RemoteSettingsOnCompleted(bool, bool, int) {
  is_fetch_value = true;
  RefreshValueNotification();
  StartUpdateCheck();
}

void RemoteManager::RefreshValueNotification() {
  const int seconds = Settings_->GetInt(NotificationTimeKey, NotificationTimeDefault);
  // Both ends are allowed: 0 and 604800 pass, while -1 and 604801 fall back to 36000 with a
  // warning.
  if (seconds < 0 || seconds > NotificationTimeLongest) {
    engine::LogWarning("RemoteManager: \"{0}\" is {1} s, not from 0 to {2}: the notification comes {3} s after midnight",
                       NotificationTimeKey, seconds, NotificationTimeLongest, NotificationTimeDefault);
    Contains::time_to_push = NotificationTimeDefault;
    return;
  }
  Contains::time_to_push = seconds;
}

void RemoteManager::RefreshUpdate() { StartUpdateCheck(); }

void RemoteManager::StartUpdateCheck() {
  if (is_check_update) return;
  // Set before the routine starts, so a second request made while it still waits for the game does
  // not start another.
  is_check_update = true;
  StartRoutine(CheckUpdateWhenGameReady());
}

engine::Routine RemoteManager::CheckUpdateWhenGameReady() {
  while (!ApplicationManager::IsGameReady) co_await engine::NextFrame{};
  CheckUpdate();
}

void RemoteManager::CheckUpdate() {
  const long long latest = Settings_->GetLong(UpdateVersionKey, UpdateVersionDefault);
  // A skipped version that is missing or unreadable counts as 0, which holds back no published
  // version above 0.
  const long long skipped = WholeNumberOf(Contains::LastVersionUpdate()).value_or(0);
  const bool canSkip = Settings_->GetBool(UpdateSkipKey, UpdateSkipDefault);
  const std::optional<long long> current = WholeNumberOf(Version::bundleVersion);
  if (!current) return;
  // With 120 published and build 118, a skipped 119 still brings up the message, but a skipped 120
  // does not. Build 120 or later never sees it.
  if (*current < latest && skipped < latest && UpdateMessage_ != nullptr) UpdateMessage_->Show(latest, canSkip);
}

std::optional<long long> RemoteManager::WholeNumberOf(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  // from_chars accepts a leading minus, so the first character is checked separately. "-5" fails
  // here, "12a" fails because parsing stops before the end, and a number too large for long long
  // comes back as an error.
  const bool digits = !text.empty() && text.front() >= '0' && text.front() <= '9';
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (!digits || error != std::errc() || stop != end) return std::nullopt;
  return value;
}
