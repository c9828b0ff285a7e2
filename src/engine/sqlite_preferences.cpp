#include "engine/sqlite_preferences.h"

#include <sqlite3.h>

#include <climits>
#include <system_error>

#include "engine/log.h"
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

}  // namespace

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
    : file_(std::move(file)), connection_(std::make_unique<Connection>()) {
  const auto openError = [this](std::string_view reason) {
    return PreferencesError(Format("cannot open the preferences store {0}: {1}", file_.string(), reason));
  };
  std::error_code folderError;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), folderError);
  if (folderError) throw openError(folderError.message());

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

SqlitePreferences::~SqlitePreferences() = default;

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
  const StatementUse select(connection_->select);
  BindText(*select, 1, key);
  const int step = sqlite3_step(*select);
  if (step == SQLITE_DONE) return std::nullopt;
  // Failing loudly here matters: a read taken as "absent" would load a fresh game over the save.
  if (step != SQLITE_ROW) Fail("read", key);
  switch (sqlite3_column_type(*select, 0)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(*select, 0);
      if (value < INT_MIN || value > INT_MAX) return std::nullopt;  // not written by us
      return static_cast<int>(value);
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(*select, 0));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*select, 0));
      return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(*select, 0)));
    }
    default: return std::nullopt;  // null or blob: not written by us
  }
}

void SqlitePreferences::Store(std::string_view key, const PreferenceValue& value) {
  const StatementUse upsert(connection_->upsert);
  BindText(*upsert, 1, key);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int64(*upsert, 2, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(*upsert, 2, *real);
  } else {
    BindText(*upsert, 2, std::get<std::string>(value));
  }
  if (sqlite3_step(*upsert) != SQLITE_DONE) Fail("save", key);
}

void SqlitePreferences::Erase(std::string_view key) {
  const StatementUse erase(connection_->erase);
  BindText(*erase, 1, key);
  if (sqlite3_step(*erase) != SQLITE_DONE) Fail("delete", key);
}

void SqlitePreferences::EraseAll() {
  const StatementUse eraseAll(connection_->eraseAll);
  if (sqlite3_step(*eraseAll) != SQLITE_DONE) Fail("delete", "*");
}

}  // namespace engine
