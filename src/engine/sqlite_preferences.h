#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/preferences.h"

namespace engine {

class Settings;

struct SqlitePreferencesOptions {
  // How long a write waits for another process holding the store before it fails; usually 2 s.
  std::chrono::milliseconds busyTimeout{2000};
};

// Preferences in one SQLite file (write-ahead log, one committed statement per write).
class SqlitePreferences final : public Preferences {
 public:
  // Opens or creates the file and its folder, and checks the file is a sound store. Throws
  // PreferencesError with the path and SQLite's reason when it is unreadable, damaged or locked.
  explicit SqlitePreferences(std::filesystem::path file, SqlitePreferencesOptions options = {});
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  // The store's file: preferences.db in the user's save folder (see UserSaveFolder).
  static std::filesystem::path DefaultFile(const Settings& settings);

  const std::filesystem::path& File() const { return file_; }

 private:
  struct Connection;

  std::optional<PreferenceValue> Load(std::string_view key) const override;
  void Store(std::string_view key, const PreferenceValue& value) override;
  void Erase(std::string_view key) override;
  void EraseAll() override;
  [[noreturn]] void Fail(std::string_view action, std::string_view key) const;

  std::filesystem::path file_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace engine
