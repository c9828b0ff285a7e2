/*
 * Tests a key-value store kept in an SQLite file: what survives reopening, what other connections
 * see, which files are refused, and what becomes of writes while the file is locked. The lock
 * tests share one path: a raw second connection takes an exclusive transaction, the store keeps
 * its changes pending, and the lock is released before or after a retry or the store's
 * destruction. Reopening the file then shows what was really saved, apart from what the first
 * store still held.
 */
#include "engine/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/settings.h"
#include "engine/user_folders.h"
#include "support/test_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A second program holding the same file, as a second copy of the game would.
class OtherConnection {
 public:
  explicit OtherConnection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &database_); }
  // Closing rolls back a transaction that is still open, so a test that stops at a failed
  // assertion also lets go of its lock.
  ~OtherConnection() { sqlite3_close(database_); }
  OtherConnection(const OtherConnection&) = delete;
  OtherConnection& operator=(const OtherConnection&) = delete;

  // Runs the statements in order and stops at the first that fails, returning its code. No busy
  // timeout is set on this connection, so it does not wait for a lock.
  int Exec(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

 private:
  sqlite3* database_ = nullptr;
};

// Opens and at once closes a store, turning the outcome into text. Only PreferencesError is
// caught; another exception escapes and fails the test. The short timeout bounds the wait when the
// file is locked.
std::string OpenError(const std::filesystem::path& file) {
  try {
    SqlitePreferences preferences(file, {.busyTimeout = 50ms});
  } catch (const PreferencesError& error) {
    return error.what();
  }
  return "opened";
}

TEST(SqlitePreferences, KeepsValuesAndKindsAcrossReopening) {
  const test_support::TestFolder folder;
  // Neither parent folder exists yet, so opening the store has to create both.
  const auto file = folder.Path() / "nested" / "folder" / "preferences.db";
  {
    SqlitePreferences p(file);
    p.SetInt("PlayerLevel", 12);
    p.SetFloat("Volume", 0.7f);
    p.SetString("PlayerCoins", "123.456");
    p.SetInt("Deleted", 1);
    p.DeleteKey("Deleted");
  }
  SqlitePreferences p(file);
  EXPECT_EQ(p.GetInt("PlayerLevel"), 12);
  // Exact equality holds because SQLite stores reals as doubles, which represent every float
  // without loss.
  EXPECT_EQ(p.GetFloat("Volume"), 0.7f);
  EXPECT_EQ(p.GetString("PlayerCoins"), "123.456");
  EXPECT_FALSE(p.HasKey("Deleted"));
}

TEST(SqlitePreferences, EachWriteIsVisibleToAnotherConnectionAtOnce) {
  const test_support::TestFolder folder;
  const auto file = folder.Path() / "preferences.db";
  SqlitePreferences writer(file);
  // The reader is open before the write, so a store that only loaded its values on opening would
  // fail here.
  const SqlitePreferences reader(file);
  writer.SetInt("PlayerExp", 40);
  EXPECT_EQ(reader.GetInt("PlayerExp"), 40);
  writer.DeleteAll();
  EXPECT_FALSE(reader.HasKey("PlayerExp"));
}

TEST(SqlitePreferences, RefusesFilesThatAreNotSoundStores) {
  const test_support::TestFolder folder;
  const auto garbage = folder.Write("garbage.db", std::string(4096, 'x'));
  const auto directory = folder.Path() / "a-folder.db";
  std::filesystem::create_directory(directory);

  // A real store with its table's page overwritten, as a bad sector or a torn copy leaves it.
  const auto damaged = folder.Path() / "damaged.db";
  {
    SqlitePreferences p(damaged);
    // The values alone come to 8000 bytes, more than one 4096-byte page, so the table needs pages
    // beyond the first.
    for (int i = 0; i < 200; ++i) p.SetString("key-" + std::to_string(i), std::string(40, 'v'));
  }
  {
    // Asking for both in and out keeps the present contents; out alone would empty the file and
    // lose the first page too.
    std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096);  // every page after the first, which holds the schema
    const std::string junk(static_cast<std::size_t>(std::filesystem::file_size(damaged)) - 4096, '\x5a');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }

  struct Case {
    std::filesystem::path file;
    std::string reason;
  };
  // The first two reasons are SQLite's own error messages. The damaged file still has a good
  // header and schema, so its reason has to come from a check of the pages, which names the first
  // bad one.
  const Case cases[] = {
      {garbage, "file is not a database"},
      {directory, "unable to open database file"},
      {damaged, "the file is damaged (*** in database main ***; Page 2"},
  };
  for (const Case& c : cases) {
    const std::string error = OpenError(c.file);
    EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(SqlitePreferences, OpeningAFileLockedByAnotherProgramFailsAfterTheTimeout) {
  const test_support::TestFolder folder;
  const auto file = folder.Path() / "preferences.db";
  OtherConnection other(file);
  // The table is created and committed first, then the exclusive transaction stays open with a
  // write in it, so the lock lasts until the connection closes.
  ASSERT_EQ(other.Exec("CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);"), SQLITE_OK);
  const auto started = std::chrono::steady_clock::now();
  const std::string error = OpenError(file);
  // Only a lower bound is checked: failing sooner would mean the store did not wait out its
  // timeout, while a busy machine may well take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 50ms);
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find("database is locked"), std::string::npos) << error;
}

// Retries without waits between them, so that each RetryPendingWrites tries.
constexpr SqlitePreferencesOptions HeldQuickly{.busyTimeout = 50ms, .firstRetry = 0ms, .longestRetry = 0ms};

TEST(SqlitePreferences, WritesWhileAnotherProgramHoldsTheFileAreKeptThenSavedOnceItLetsGo) {
  const LogCapture capture;
  const test_support::TestFolder folder;
  const auto file = folder.Path() / "preferences.db";
  SqlitePreferences p(file, HeldQuickly);
  p.SetInt("PlayerDiamonds", 5);
  p.SetInt("Gone", 1);
  OtherConnection other(file);
  // This writes to the store's table by name, so it depends on that table being called preferences
  // and having two columns, key then value.
  ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE; INSERT INTO preferences VALUES ('other', 1);"), SQLITE_OK);

  p.SetInt("PlayerDiamonds", 6);
  p.SetString("PlayerCoins", "12.5");
  p.DeleteKey("Gone");
  p.RetryPendingWrites();
  // The three are an overwrite, a new key and a delete. A delete must be kept as a change of its
  // own, or the saved value of "Gone" would show through again.
  EXPECT_EQ(p.PendingWrites(), 3u) << "still held";
  EXPECT_EQ(p.GetInt("PlayerDiamonds"), 6) << "the game reads what it wrote";
  EXPECT_EQ(p.GetString("PlayerCoins"), "12.5");
  EXPECT_FALSE(p.HasKey("Gone"));
  ASSERT_EQ(capture.Lines().size(), 1u) << "said once, however many writes and tries";
  EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
  EXPECT_NE(capture.Lines()[0].text.find(file.string()), std::string::npos) << capture.Lines()[0].text;
  EXPECT_NE(capture.Lines()[0].text.find("held by another program"), std::string::npos) << capture.Lines()[0].text;

  ASSERT_EQ(other.Exec("COMMIT;"), SQLITE_OK);
  p.RetryPendingWrites();
  EXPECT_EQ(p.PendingWrites(), 0u);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "free again"));
  const SqlitePreferences reopened(file);
  EXPECT_EQ(reopened.GetInt("PlayerDiamonds"), 6);
  EXPECT_EQ(reopened.GetString("PlayerCoins"), "12.5");
  EXPECT_FALSE(reopened.HasKey("Gone"));
  EXPECT_EQ(reopened.GetInt("other"), 1) << "the other program's write stays";
}

TEST(SqlitePreferences, ClosingWithKeptWritesSavesThemWhenTheFileIsFreeAndSaysWhatIsLostWhenNot) {
  for (const bool releasedBeforeClosing : {true, false}) {
    SCOPED_TRACE(releasedBeforeClosing ? "released before closing" : "held through closing");
    const LogCapture capture;
    const test_support::TestFolder folder;
    const auto file = folder.Path() / "preferences.db";
    // The first retry is not due before closing, so only closing saves.
    std::optional<SqlitePreferences> p(std::in_place, file, SqlitePreferencesOptions{.busyTimeout = 50ms});
    p->SetInt("Old", 1);
    OtherConnection other(file);
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE;"), SQLITE_OK);
    p->DeleteAll();
    // The order matters when the kept changes are saved: if the delete-all ran after this write,
    // "New" would be lost with the rest.
    p->SetInt("New", 2);
    EXPECT_FALSE(p->HasKey("Old")) << "the delete-all hides what was saved before it";
    if (releasedBeforeClosing) {
      ASSERT_EQ(other.Exec("COMMIT;"), SQLITE_OK);
    }
    // Destroying the store here makes its last attempt to save, while the other connection either
    // has let go or still holds the lock.
    p.reset();
    // The delete-all counts as one change and "New" as the other. Comparing with the flag also
    // checks that no such error is logged when the save succeeds.
    EXPECT_EQ(capture.Contains(LogLevel::Error, "2 changes to the saved game"), !releasedBeforeClosing);
    if (!releasedBeforeClosing) {
      ASSERT_EQ(other.Exec("COMMIT;"), SQLITE_OK);
    }

    const SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.HasKey("Old"), !releasedBeforeClosing);
    // The default of -1 tells a missing key from a saved one. When the changes are lost, "Old" is
    // still there because the delete-all never reached the file.
    EXPECT_EQ(reopened.GetInt("New", -1), releasedBeforeClosing ? 2 : -1);
  }
}

TEST(SqlitePreferences, DefaultFileIsInTheSaveFolder) {
  EXPECT_EQ(SqlitePreferences::DefaultFile(Settings(SettingCatalog({UserFolderSettingGroup()}), {"--save-dir", "/profiles/a"})),
            std::filesystem::path("/profiles/a/preferences.db"));
}

}  // namespace
}  // namespace engine
