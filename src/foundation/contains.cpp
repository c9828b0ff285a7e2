/*
 * Reads and writes the player's settings in the saved-value store, one key per setting, with no
 * copy held here.
 */
#include "foundation/contains.h"

#include "engine/preferences.h"
#include "foundation/saved_value.h"
#include "foundation/version.h"

namespace {

// These strings name entries in existing saves; changing one leaves the player's stored choice
// unread.
constexpr std::string_view SoundKey = "IsSoundOn";
constexpr std::string_view MusicKey = "IsMusicOn";
constexpr std::string_view BatteryKey = "IsBatteryOn";
constexpr std::string_view NotificationKey = "IsNotificationOn";
constexpr std::string_view VersionKey = "VersionUpdate";

using SavedValue::Store;

bool ReadFlag(std::string_view key, bool fallback) { return SavedValue::ReadFlagRepairing(key, fallback); }
void WriteFlag(std::string_view key, bool on) { Store().SetInt(key, on ? 1 : 0); }

}  // namespace

bool Contains::IsSoundOn() { return ReadFlag(SoundKey, true); }
void Contains::SetIsSoundOn(bool on) { WriteFlag(SoundKey, on); }
bool Contains::IsMusicOn() { return ReadFlag(MusicKey, true); }
void Contains::SetIsMusicOn(bool on) { WriteFlag(MusicKey, on); }
// The one flag that falls back to off, which keeps the 60 frames per second target until the
// player turns the saver on.
bool Contains::IsBatteryOn() { return ReadFlag(BatteryKey, false); }
void Contains::SetIsBatteryOn(bool on) { WriteFlag(BatteryKey, on); }
bool Contains::IsNotificationOn() { return ReadFlag(NotificationKey, true); }
void Contains::SetIsNotificationOn(bool on) { WriteFlag(NotificationKey, on); }
// Falls back to the running version, so with nothing stored a comparison against that version
// finds no difference.
std::string Contains::LastVersionUpdate() { return SavedValue::ReadText(VersionKey, Version::bundleVersion); }
void Contains::SetLastVersionUpdate(std::string_view bundleVersion) { Store().SetString(VersionKey, bundleVersion); }
