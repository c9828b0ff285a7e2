#include "engine/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "engine/settings.h"
#include "support/test_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A second program holding the same file, as a second copy of the game would.
class OtherConnection {
 public:
  explicit OtherConnection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &database_); }
  ~OtherConnection() { sqlite3_close(database_); }
  OtherConnection(const OtherConnection&) = delete;
  OtherConnection& operator=(const OtherConnection&) = delete;

  int Exec(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

 private:
  sqlite3* database_ = nullptr;
};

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
  EXPECT_EQ(p.GetFloat("Volume"), 0.7f);
  EXPECT_EQ(p.GetString("PlayerCoins"), "123.456");
  EXPECT_FALSE(p.HasKey("Deleted"));
}

TEST(SqlitePreferences, EachWriteIsVisibleToAnotherConnectionAtOnce) {
  const test_support::TestFolder folder;
  const auto file = folder.Path() / "preferences.db";
  SqlitePreferences writer(file);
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
    for (int i = 0; i < 200; ++i) p.SetString("key-" + std::to_string(i), std::string(40, 'v'));
  }
  {
    std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096);  // every page after the first, which holds the schema
    const std::string junk(static_cast<std::size_t>(std::filesystem::file_size(damaged)) - 4096, '\x5a');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }

  struct Case {
    std::filesystem::path file;
    std::string reason;
  };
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
  ASSERT_EQ(other.Exec("CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);"), SQLITE_OK);
  const auto started = std::chrono::steady_clock::now();
  const std::string error = OpenError(file);
  EXPECT_GE(std::chrono::steady_clock::now() - started, 50ms);
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find("database is locked"), std::string::npos) << error;
}

TEST(SqlitePreferences, AWriteBlockedByAnotherProgramIsLoggedAndThrown) {
  const LogCapture capture;
  const test_support::TestFolder folder;
  const auto file = folder.Path() / "preferences.db";
  SqlitePreferences p(file, {.busyTimeout = 50ms});
  p.SetInt("PlayerDiamonds", 5);
  OtherConnection other(file);
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE; INSERT INTO preferences VALUES ('other', 1);"), SQLITE_OK);

  try {
    p.SetInt("PlayerDiamonds", 6);
    FAIL() << "the write went through a held lock";
  } catch (const PreferencesError& error) {
    const std::string text = error.what();
    EXPECT_NE(text.find("'PlayerDiamonds'"), std::string::npos) << text;
    EXPECT_NE(text.find(file.string()), std::string::npos) << text;
    EXPECT_NE(text.find("database is locked"), std::string::npos) << text;
  }
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "'PlayerDiamonds'"));
  EXPECT_EQ(p.GetInt("PlayerDiamonds"), 5);  // reading still works beside a writer

  ASSERT_EQ(other.Exec("ROLLBACK;"), SQLITE_OK);
  p.SetInt("PlayerDiamonds", 6);  // and the store recovers once the lock is gone
  EXPECT_EQ(p.GetInt("PlayerDiamonds"), 6);
}

TEST(SqlitePreferences, DefaultFileIsInTheSaveFolder) {
  EXPECT_EQ(SqlitePreferences::DefaultFile(Settings({"--save-dir", "/profiles/a"}, nullptr)),
            std::filesystem::path("/profiles/a/preferences.db"));
}

}  // namespace
}  // namespace engine
