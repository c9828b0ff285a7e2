// A tampered or damaged save: every key is believed only with its kind and within its table's range;
// anything else takes the default with one warning line naming the key.
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "foundation/saved_value.h"
#include "harness/owned_engine.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/clock.h"
#include "engine/engine_calls.h"
#include "engine/log.h"
#include "engine/sqlite_preferences.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"
#include "support/test_folder.h"

namespace {

// The sizes of the shipped level and unit tables.
constexpr SavedRanges ShippedRanges{.MaxLevel = 80, .MaxUnit = 108};

// Writes one row as another program would: any SQL value, of any kind.
void StoreRaw(const std::filesystem::path& file, const std::string& key, const std::string& sqlValue) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  // The table is emptied first, so the row under test is the only one that can cause a warning.
  // The value goes in as SQL source, so its spelling decides its kind: 7 is an integer, '7' a
  // text, X'00ff' a blob.
  const std::string sql = "DELETE FROM preferences; INSERT INTO preferences VALUES ('" + key + "', " + sqlValue + ");";
  char* error = nullptr;
  const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(result, SQLITE_OK) << (error != nullptr ? error : "");
  // On failure the message belongs to the caller and must be released here; on success the pointer
  // is still null, which sqlite3_free accepts.
  sqlite3_free(error);
  sqlite3_close(database);
}

// Returns a function that reads the field when it is called, not now. The table of cases is built
// before Load runs, so a copy taken here would show the value from before the load. The field is
// held by reference and must outlive the function, as the static fields of PlayerData do.
template <typename Field>
std::function<std::string()> Shows(const Field& field) {
  return [&field] {
    // Chosen at compile time because std::to_string takes no string. It prints a double with six
    // decimals, which is why a default of 0 coins is expected as "0.000000".
    if constexpr (std::is_same_v<Field, std::string>) {
      return field;
    } else {
      return std::to_string(field);
    }
  };
}

// One engine serves all rows. For each row a second connection replaces the contents of the save
// file, then the player data is loaded again through the engine's own store. Keys that are absent
// from the file must load silently, or the count of one warning would fail.
TEST(SavedValue, ABadValueOfAnyKeyTakesItsDefaultWithOneWarningNamingTheKey) {
  const engine::test_support::TestFolder folder;
  const auto file = folder.Path() / "preferences.db";
  engine::test_support::OwnedEngine engine({.clock = std::make_unique<engine::FakeClock>(),
                         .preferences = std::make_unique<engine::SqlitePreferences>(file)});
  // The fake clock is not advanced here, so this is the current time throughout. PlayerTimeOnline
  // falls back to it, while the spin and cash times fall back to a fixed date.
  const std::string now = "01/01/2025 00:00:00";  // FakeClock::DefaultStart

  struct Case {
    const char* key;
    std::string stored;  // an SQL literal
    std::function<std::string()> believed;
    std::string expected;
    std::string warning;  // after 'Saved value of "<key>" '
  };
  // The rows cover two kinds of refusal. A value of the right kind outside its limits is "out of
  // range", as 9999 is for a level of 1 to 80. A value of the wrong kind is "unreadable", even
  // when its number would fit: coins are kept as text, so the integer 12 is refused. 99999999999
  // also counts as the wrong kind, since it exceeds the 2147483647 an int can hold.
  const Case cases[] = {
      {"PlayerLevel", "9999", Shows(PlayerData::Level), "1", "is out of range (9999, not 1 to 80): using 1"},
      {"PlayerLevel", "-5", Shows(PlayerData::Level), "1", "(-5, not 1 to 80)"},
      {"PlayerLevel", "0", Shows(PlayerData::Level), "1", "(0, not 1 to 80)"},
      {"PlayerLevel", "'7'", Shows(PlayerData::Level), "1", "is unreadable (the text \"7\", not a whole number)"},
      {"PlayerLevelUnlocked", "9999", Shows(PlayerData::LastLevelUnlocked), "1", "(9999, not 1 to 30)"},
      {"PlayerDiamonds", "-100", Shows(PlayerData::Diamonds), "0", "(-100, not at least 0)"},
      {"PlayerDiamonds", "2.5", Shows(PlayerData::Diamonds), "0", "(the real number 2.5, not a whole number)"},
      {"PlayerCoinsUnit", "9999", Shows(PlayerData::CoinUnit), "0", "(9999, not 0 to 108)"},
      {"PlayerCocaUnit", "-1", Shows(PlayerData::CocaUnit), "0", "(-1, not 0 to 108)"},
      {"PlayerCoins", "'-1e9'", Shows(PlayerData::Coins), "0.000000", "(-1e9, not at least 0): using 0"},
      {"PlayerCoca", "'inf'", Shows(PlayerData::Coca), "0.000000", "is unreadable (\"inf\"): using 0"},
      {"PlayerCoins", "12", Shows(PlayerData::Coins), "0.000000", "(the whole number 12, not a text)"},
      {"PlayerExp", "NULL", Shows(PlayerData::Exp), "0", "is unreadable (NULL, not a whole number)"},
      {"PlayerLevelRound", "X'00ff'", Shows(PlayerData::LevelRound), "1", "(a blob of 2 bytes, not a whole number)"},
      {"PlayerHighLevelRound", "99999999999", Shows(PlayerData::HighLevelRound), "1",
       "(the integer 99999999999, not a whole number)"},
      {"PlayerTotalTimeSpeedUp", "-30", Shows(PlayerData::TotalTimeSpeedUp), "0", "(-30, not at least 0)"},
      {"PlayerNumberTurnSpin", "7", Shows(PlayerData::LastNumberTurnSpin_), "3", "(7, not 0 to 3)"},
      {"ShopBuyTimeItem-4", "-1", [] { return std::to_string(PlayerData::GetNumberBuyItemProfitCoefficient(5)); },
       "0", "(-1, not at least 0)"},
      {"TutorialId-1", "2", [] { return std::to_string(PlayerData::TutorialId[1]); }, "0", "(2, not 0 to 1)"},
      {"MissionLevel-3", "-4", [] { return std::to_string(PlayerData::MissionLevel[3]); }, "0", "(-4, not at least 0)"},
      {"PlayerWatchForSpin", "5", Shows(PlayerData::IsWatchAdsForSpin), "0", "(5, not 0 to 1)"},
      {"PlayerOwedRewardBoxes", "-2", Shows(PlayerData::OwedRewardBoxes), "0", "(-2, not at least 0)"},
      {"PlayerLanguage", "5", Shows(PlayerData::DefaultLanguage), "en", "(the whole number 5, not a text): using en"},
      {"PlayerTimeSpin", "'12/31/9999 23:59:59'", Shows(PlayerData::LastTimeSpinLucky_), "01/01/2000",
       "is unreadable (\"12/31/9999 23:59:59\")"},
      {"PlayerTimeOnline", "'01/01/0001 00:00:00'", Shows(PlayerData::LastTimeOnline_), now,
       "(\"01/01/0001 00:00:00\"): using " + now},
      {"PlayerTimeMoreCash", "3", Shows(PlayerData::LastTimeForMoreCash_), "01/01/2000", "(the whole number 3"},
      {"ItemStatic-2-3", "31", [] { return std::to_string(PlayerData::LoadLevelItemStatic(2, 3)); }, "-1",
       "(31, not -1 or 1 to 30): using -1"},
      {"IsSoundOn", "7", [] { return std::to_string(Contains::IsSoundOn()); }, "1", "(7, not 0 to 1): using 1"},
      {"IsBatteryOn", "'1'", [] { return std::to_string(Contains::IsBatteryOn()); }, "0", "(the text \"1\""},
      {"RateOpened", "NULL", [] { return std::to_string(PlayerData::IsOpenRate()); }, "0", "(NULL"},
      {"VersionUpdate", "2020", [] { return Contains::LastVersionUpdate(); }, "2019052801", "(the whole number 2020"},
  };
  for (const Case& c : cases) {
    // Adds the key and the stored value to any failure below, which would otherwise not tell which
    // row it came from.
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
    StoreRaw(file, c.key, c.stored);
    // Made anew for each row, so lines from earlier rows are not counted.
    const engine::LogCapture log;
    PlayerData::Load(ShippedRanges);
    // Asked before the log is read, because a flag such as IsSoundOn is read from the store on
    // access, so its warning may come only with this call.
    EXPECT_EQ(c.believed(), c.expected);
    const auto lines = log.Lines();
    // Must be an ASSERT: it leaves the test when there is no line, and lines[0] below would then
    // not exist.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
    const std::string named = "Saved value of \"" + std::string(c.key) + "\" ";
    // rfind with position 0 can match only at the start of the text, so this checks a prefix.
    EXPECT_EQ(lines[0].text.rfind(named, 0), 0u) << lines[0].text;
    // Looked for anywhere in the line, so a row may give only the part that matters to it, such as
    // "(NULL".
    EXPECT_NE(lines[0].text.find(c.warning), std::string::npos) << lines[0].text;
  }
}

// The first read finds 9 outside 0 to 1, warns and stores the default 1. The second read then
// meets a valid value and is silent. Without the write-back each access would add a line.
TEST(SavedValue, AFlagReadOnEveryAccessIsRepairedSoItIsReportedOnce) {
  engine::test_support::OwnedEngine engine;
  engine::PreferencesOf(engine).SetInt("IsMusicOn", 9);
  const engine::LogCapture log;
  EXPECT_TRUE(Contains::IsMusicOn());
  EXPECT_TRUE(Contains::IsMusicOn());
  EXPECT_EQ(engine::PreferencesOf(engine).GetInt("IsMusicOn"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
}

// Limits are inclusive, so the highest level, unit and unlocked level are stored exactly at
// theirs. For an item level, -1 is valid beside 1 to 30. The spin time in 2199 is accepted, where
// the year 9999 is refused in the table above.
TEST(SavedValue, ValuesWithinTheirRangesAreBelievedSilently) {
  engine::test_support::OwnedEngine engine;
  engine::Preferences& store = engine::PreferencesOf(engine);
  store.SetInt("PlayerLevel", 80);
  store.SetInt("PlayerCoinsUnit", 108);
  store.SetInt("PlayerLevelUnlocked", 30);
  store.SetInt("PlayerExp", 2147483647);  // a count has no top; its sums saturate
  store.SetString("PlayerCoins", "999999.5");
  store.SetString("PlayerTimeSpin", "12/31/2199 23:59:59");
  store.SetInt("ItemStatic-0-0", -1);
  const engine::LogCapture log;
  PlayerData::Load(ShippedRanges);
  EXPECT_EQ(PlayerData::Level, 80);
  EXPECT_EQ(PlayerData::CoinUnit, 108);
  EXPECT_EQ(PlayerData::LastLevelUnlocked, 30);
  EXPECT_EQ(PlayerData::Exp, 2147483647);
  // Exact comparison is fine here: 999999.5 ends in a half, which a double holds without error.
  EXPECT_EQ(PlayerData::Coins, 999999.5);
  EXPECT_EQ(PlayerData::LastTimeSpinLucky_, "12/31/2199 23:59:59");
  EXPECT_EQ(PlayerData::LoadLevelItemStatic(0, 0), -1);
  // Checked last, so it also covers the item level read just above.
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
