#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/preferences.h"

namespace engine {

class Settings;

struct SqlitePreferencesOptions {
  // How long a write waits for another process holding the store before it keeps the write in
  // memory instead; usually 2 s.
  std::chrono::milliseconds busyTimeout{2000};
  // While the store stays held, kept writes are tried again after firstRetry, then after twice the
  // previous wait, up to longestRetry; each try gives up at once when the store is still held.
  std::chrono::milliseconds firstRetry{250};
  std::chrono::milliseconds longestRetry{2000};
};

// Preferences in one SQLite file (write-ahead log, one committed statement per write). Its
// statements are prepared once and SQLite's memory is recycled (RecycleSqliteMemory), so a write
// takes nothing from the heap once the same kind of write has been made before.
//
// Another program holding the file (a second copy of the game, a backup tool) must not end the
// game: a write that still finds the file held after busyTimeout is kept in memory, logged once,
// and committed with everything kept after it by RetryPendingWrites once the file is free. The
// destructor makes a last try, waiting busyTimeout, and logs what it could not save.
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
  void Store(std::string_view key, PreferenceWrite value) override;
  void Erase(std::string_view key) override;
  void EraseAll() override;
  void Retry() override;
  std::size_t Pending() const override;
  [[noreturn]] void Fail(std::string_view action, std::string_view key) const;
  // Keeps a write the held file refused, or any write while others are kept (they commit in order).
  void Keep(std::string_view key, std::optional<PreferenceValue> value);
  void KeepEraseAll();
  // The first kept write: says so once and schedules the first retry.
  void StartKeeping();
  // Commits every kept write in one transaction; false while the file is still held.
  bool CommitKept();

  struct Kept;

  std::filesystem::path file_;
  SqlitePreferencesOptions options_;
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<Kept> kept_;
};

}  // namespace engine
