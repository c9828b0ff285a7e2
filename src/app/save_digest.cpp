#include "app/save_digest.h"

#include <sqlite3.h>

#include <charconv>

#include "engine/crypto.h"
#include "engine/format.h"
#include "engine/preferences.h"

namespace app {
namespace {

// Text and blob values and the keys are written with their length first, so that no choice of
// bytes can make two different saves read the same.
void AppendSized(std::string& out, const void* bytes, int size) {
  out.append(std::to_string(size)).push_back(':');
  if (size > 0) out.append(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

void AppendValue(std::string& out, sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER:
      out.append("i").append(std::to_string(sqlite3_column_int64(row, 1)));
      break;
    case SQLITE_FLOAT: {
      // The shortest text that reads back as the same double: exact, and the same on every run.
      char digits[32];
      const auto written = std::to_chars(digits, digits + sizeof digits, sqlite3_column_double(row, 1));
      out.append("r").append(digits, written.ptr);
      break;
    }
    case SQLITE_TEXT:
      out.append("t");
      AppendSized(out, sqlite3_column_text(row, 1), sqlite3_column_bytes(row, 1));
      break;
    case SQLITE_BLOB:
      out.append("b");
      AppendSized(out, sqlite3_column_blob(row, 1), sqlite3_column_bytes(row, 1));
      break;
    default: out.append("n");
  }
}

}  // namespace

std::string SaveDigest(const std::filesystem::path& preferencesFile) {
  sqlite3* database = nullptr;
  sqlite3_stmt* rows = nullptr;
  const auto fail = [&](std::string_view reason) {
    const std::string message =
        engine::Format("cannot read the saved game {0} for its digest: {1}", preferencesFile.string(), reason);
    sqlite3_finalize(rows);
    sqlite3_close(database);
    return engine::PreferencesError(message);
  };
  if (sqlite3_open_v2(preferencesFile.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    throw fail(database != nullptr ? sqlite3_errmsg(database) : "out of memory");
  }
  // The table as SqlitePreferences keeps it; keys compare byte by byte.
  if (sqlite3_prepare_v2(database, "SELECT key, value FROM preferences ORDER BY key", -1, &rows, nullptr) !=
      SQLITE_OK) {
    throw fail(sqlite3_errmsg(database));
  }
  std::string canonical;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
    AppendSized(canonical, sqlite3_column_text(rows, 0), sqlite3_column_bytes(rows, 0));
    AppendValue(canonical, rows);
    canonical.push_back('\n');
  }
  if (step != SQLITE_DONE) throw fail(sqlite3_errmsg(database));
  sqlite3_finalize(rows);
  sqlite3_close(database);
  return engine::ToHex(engine::Sha256(engine::BytesOf(canonical)));
}

}  // namespace app
