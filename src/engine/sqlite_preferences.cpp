#include "engine/sqlite_preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <map>
#include <system_error>

#include "engine/log.h"
#include "engine/sqlite_memory.h"
#include "engine/user_folders.h"

namespace engine {

namespace {

// Clears a prepared statement for its next use however the step ended.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

  sqlite3_stmt* operator*() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Another connection holds the file: worth keeping the write and trying again.
bool IsHeld(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A kept write as it goes to the file; the store keeps no foreign values.
PreferenceWrite WriteOf(const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  if (const float* real = std::get_if<float>(&value)) return *real;
  return std::string_view(std::get<std::string>(value));
}

// Runs an upsert of value (or the delete when there is none) under key; SQLite's result. The
// statements are prepared once and the texts bound in place, so a write allocates nothing here.
int StepWrite(sqlite3_stmt* upsert, sqlite3_stmt* erase, std::string_view key,
              const std::optional<PreferenceWrite>& value) {
  const StatementUse use(value ? upsert : erase);
  BindText(*use, 1, key);
  if (!value) return sqlite3_step(*use);
  if (const int* number = std::get_if<int>(&*value)) {
    sqlite3_bind_int64(*use, 2, *number);
  } else if (const float* real = std::get_if<float>(&*value)) {
    sqlite3_bind_double(*use, 2, *real);
  } else {
    BindText(*use, 2, std::get<std::string_view>(*value));
  }
  return sqlite3_step(*use);
}

// Rolls back unless committed, also when a failure throws.
class Transaction {
 public:
  explicit Transaction(sqlite3* database) : database_(database) {}
  ~Transaction() {
    if (!committed_) sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  int Commit() {
    const int result = sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr);
    committed_ = result == SQLITE_OK;
    return result;
  }

 private:
  sqlite3* database_;
  bool committed_ = false;
};

}  // namespace

// Writes the held file refused, and when to try them again. The last write of a key wins; a
// delete-all drops what was kept before it and hides every committed key from reads.
struct SqlitePreferences::Kept {
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> writes;  // nullopt: a delete
  bool eraseAll = false;
  std::chrono::steady_clock::time_point nextTry;
  std::chrono::milliseconds wait{0};

  bool empty() const { return writes.empty() && !eraseAll; }
  std::size_t size() const { return writes.size() + (eraseAll ? 1 : 0); }
  void clear() {
    writes.clear();
    eraseAll = false;
  }
};

struct SqlitePreferences::Connection {
  sqlite3* database = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;

  ~Connection() {
    for (sqlite3_stmt* statement : {select, upsert, erase, eraseAll}) sqlite3_finalize(statement);
    sqlite3_close(database);
  }
};

SqlitePreferences::SqlitePreferences(std::filesystem::path file, SqlitePreferencesOptions options)
    : file_(std::move(file)),
      options_(options),
      connection_(std::make_unique<Connection>()),
      kept_(std::make_unique<Kept>()) {
  const auto openError = [this](std::string_view reason) {
    return PreferencesError(Format("cannot open the preferences store {0}: {1}", file_.string(), reason));
  };
  std::error_code folderError;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), folderError);
  if (folderError) throw openError(folderError.message());

  // Before the first connection of the process, the only moment SQLite's memory can be chosen.
  RecycleSqliteMemory();
  sqlite3*& database = connection_->database;
  if (sqlite3_open_v2(file_.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    throw openError(database != nullptr ? sqlite3_errmsg(database) : "out of memory");
  }
  sqlite3_extended_result_codes(database, 1);
  sqlite3_busy_timeout(database, static_cast<int>(options.busyTimeout.count()));

  // The write-ahead log makes each small commit cheap; NORMAL sync keeps commits across a crash
  // of the game, which is what write-through is for.
  const char* setUp =
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      // No declared type on value: SQLite then keeps each value's own kind (integer, real, text).
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
  if (sqlite3_exec(database, setUp, nullptr, nullptr, nullptr) != SQLITE_OK) throw openError(sqlite3_errmsg(database));

  // A damaged page would otherwise surface only when its key is read, perhaps as lost progress.
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(database, "PRAGMA quick_check(1)", -1, &check, nullptr) != SQLITE_OK) {
    throw openError(sqlite3_errmsg(database));
  }
  const int checked = sqlite3_step(check);
  std::string verdict = checked == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                                              : sqlite3_errmsg(database);
  sqlite3_finalize(check);
  for (std::size_t line = verdict.find('\n'); line != std::string::npos; line = verdict.find('\n', line)) {
    verdict.replace(line, 1, "; ");  // one line in the log
  }
  if (verdict != "ok") throw openError(Format("the file is damaged ({0})", verdict));

  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&connection_->select, "SELECT value FROM preferences WHERE key = ?1"},
      {&connection_->upsert,
       "INSERT INTO preferences (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
      {&connection_->erase, "DELETE FROM preferences WHERE key = ?1"},
      {&connection_->eraseAll, "DELETE FROM preferences"},
  };
  for (const auto& [statement, sql] : statements) {
    if (sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
      throw openError(sqlite3_errmsg(database));
    }
  }
}

SqlitePreferences::~SqlitePreferences() {
  if (kept_->empty()) return;
  // The last chance: wait for the other program as a first write would.
  sqlite3_busy_timeout(connection_->database, static_cast<int>(options_.busyTimeout.count()));
  const std::size_t count = kept_->size();
  try {
    if (CommitKept()) return;
    LogError("{0} changes to the saved game {1} are lost: {2}", count, file_.string(),
             sqlite3_errmsg(connection_->database));
  } catch (const PreferencesError&) {
    // Already logged with its reason; a destructor must not throw.
  }
}

std::filesystem::path SqlitePreferences::DefaultFile(const Settings& settings) {
  return UserSaveFolder(settings) / "preferences.db";
}

void SqlitePreferences::Fail(std::string_view action, std::string_view key) const {
  const std::string message =
      Format("cannot {0} preference '{1}' in {2}: {3}", action, key, file_.string(), sqlite3_errmsg(connection_->database));
  LogError(message);
  throw PreferencesError(message);
}

std::optional<PreferenceValue> SqlitePreferences::Load(std::string_view key) const {
  if (const auto held = kept_->writes.find(key); held != kept_->writes.end()) return held->second;
  if (kept_->eraseAll) return std::nullopt;
  const StatementUse select(connection_->select);
  BindText(*select, 1, key);
  const int step = sqlite3_step(*select);
  if (step == SQLITE_DONE) return std::nullopt;
  // Failing loudly here matters: a read taken as "absent" would load a fresh game over the save.
  if (step != SQLITE_ROW) Fail("read", key);
  switch (sqlite3_column_type(*select, 0)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(*select, 0);
      if (value < INT_MIN || value > INT_MAX) return ForeignValue{Format("the integer {0}", value)};
      return static_cast<int>(value);
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(*select, 0));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*select, 0));
      return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(*select, 0)));
    }
    case SQLITE_BLOB: return ForeignValue{Format("a blob of {0} bytes", sqlite3_column_bytes(*select, 0))};
    default: return ForeignValue{"NULL"};
  }
}

void SqlitePreferences::Store(std::string_view key, PreferenceWrite value) {
  if (!kept_->empty()) return Keep(key, StoredValue(value));  // in order behind the writes already kept
  const int result = StepWrite(connection_->upsert, connection_->erase, key, value);
  if (result == SQLITE_DONE) return;
  if (!IsHeld(result)) Fail("save", key);
  Keep(key, StoredValue(value));
}

void SqlitePreferences::Erase(std::string_view key) {
  if (!kept_->empty()) return Keep(key, std::nullopt);
  const int result = StepWrite(connection_->upsert, connection_->erase, key, std::nullopt);
  if (result == SQLITE_DONE) return;
  if (!IsHeld(result)) Fail("delete", key);
  Keep(key, std::nullopt);
}

void SqlitePreferences::EraseAll() {
  if (!kept_->empty()) return KeepEraseAll();
  const StatementUse eraseAll(connection_->eraseAll);
  const int result = sqlite3_step(*eraseAll);
  if (result == SQLITE_DONE) return;
  if (!IsHeld(result)) Fail("delete", "*");
  KeepEraseAll();
}

void SqlitePreferences::Keep(std::string_view key, std::optional<PreferenceValue> value) {
  const bool first = kept_->empty();
  kept_->writes.insert_or_assign(std::string(key), std::move(value));
  first ? StartKeeping() : Retry();
}

void SqlitePreferences::KeepEraseAll() {
  const bool first = kept_->empty();
  kept_->writes.clear();
  kept_->eraseAll = true;
  first ? StartKeeping() : Retry();
}

void SqlitePreferences::StartKeeping() {
  LogWarning("The saved game {0} is held by another program ({1}): the game keeps its changes and saves them "
             "when the file is free",
             file_.string(), sqlite3_errmsg(connection_->database));
  // Tries while held must not stall a frame for the whole timeout each.
  sqlite3_busy_timeout(connection_->database, 0);
  kept_->wait = options_.firstRetry;
  kept_->nextTry = std::chrono::steady_clock::now() + kept_->wait;
}

void SqlitePreferences::Retry() {
  if (kept_->empty() || std::chrono::steady_clock::now() < kept_->nextTry) return;
  const std::size_t count = kept_->size();
  if (CommitKept()) {
    sqlite3_busy_timeout(connection_->database, static_cast<int>(options_.busyTimeout.count()));
    LogInfo("The saved game {0} is free again: {1} kept changes are saved", file_.string(), count);
    return;
  }
  kept_->wait = std::min(kept_->wait * 2, options_.longestRetry);
  kept_->nextTry = std::chrono::steady_clock::now() + kept_->wait;
}

std::size_t SqlitePreferences::Pending() const { return kept_->size(); }

bool SqlitePreferences::CommitKept() {
  const int began = sqlite3_exec(connection_->database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (IsHeld(began)) return false;
  if (began != SQLITE_OK) Fail("save", "kept changes");
  Transaction transaction(connection_->database);
  if (kept_->eraseAll) {
    const StatementUse eraseAll(connection_->eraseAll);
    if (sqlite3_step(*eraseAll) != SQLITE_DONE) Fail("delete", "*");
  }
  for (const auto& [key, value] : kept_->writes) {
    const std::optional<PreferenceWrite> write = value ? std::optional(WriteOf(*value)) : std::nullopt;
    const int result = StepWrite(connection_->upsert, connection_->erase, key, write);
    if (IsHeld(result)) return false;
    if (result != SQLITE_DONE) Fail(value ? "save" : "delete", key);
  }
  const int committed = transaction.Commit();
  if (IsHeld(committed)) return false;
  if (committed != SQLITE_OK) Fail("save", "kept changes");
  kept_->clear();
  return true;
}

}  // namespace engine
