/*
 * Runs one set of typed key-value checks against two stores. The instantiation near the end
 * supplies a Backend record for each, the fixture calls its factory, and the shared test bodies
 * then work through the Preferences interface alone. A new fixture, and so a new store object, is
 * built for each test. The write counter and the refusal switch are tested directly on the memory
 * class, outside the shared suite.
 */
#include "engine/preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "engine/sqlite_preferences.h"
#include "support/test_folder.h"

namespace engine {
namespace {

// Both backends must behave alike, since game tests run on the memory one.
struct Backend {
  const char* name;
  // Receives the fixture's folder so that a file-based store has somewhere to live; the memory
  // factory ignores it.
  std::function<std::unique_ptr<Preferences>(const test_support::TestFolder&)> make;
};

// Names the backend in test output instead of dumping its bytes.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class PreferencesSemantics : public ::testing::TestWithParam<Backend> {
 protected:
  // Must stay declared before preferences_: members are initialised in order, so the folder exists
  // when the factory runs, and they are destroyed in reverse, so the store goes before its folder.
  test_support::TestFolder folder_;
  std::unique_ptr<Preferences> preferences_ = GetParam().make(folder_);
};

TEST_P(PreferencesSemantics, AbsentKeysGiveTheDefault) {
  Preferences& p = *preferences_;
  EXPECT_FALSE(p.HasKey("PlayerLevel"));
  EXPECT_EQ(p.GetInt("PlayerLevel", 1), 1);
  EXPECT_EQ(p.GetInt("PlayerLevel"), 0);
  EXPECT_FLOAT_EQ(p.GetFloat("Volume", 0.7f), 0.7f);
  EXPECT_EQ(p.GetString("PlayerLanguage", "en"), "en");
  EXPECT_EQ(p.GetString("PlayerLanguage"), "");
}

TEST_P(PreferencesSemantics, EachKindReadsBackExactly) {
  Preferences& p = *preferences_;
  // The lowest int, written as a subtraction because 2147483648 on its own does not fit an int.
  p.SetInt("int", -2147483647 - 1);
  p.SetInt("zero", 0);
  p.SetFloat("float", 0.1f);
  p.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  p.SetFloat("infinite", std::numeric_limits<float>::infinity());
  p.SetString("text", "12/18/2026 10:55:02");
  p.SetString("quoted", "it's '; DROP TABLE preferences; --");
  p.SetString("empty", "");
  // The explicit length of 5 keeps the zero byte inside the text; built from the bare literal, the
  // string would end after "a".
  p.SetString("bytes", std::string("a\0b\xc3\xa9", 5));
  EXPECT_EQ(p.GetInt("int"), -2147483647 - 1);
  EXPECT_EQ(p.GetInt("zero", 5), 0);
  // Compared exactly rather than with EXPECT_FLOAT_EQ, since a stored float must come back without
  // any rounding.
  EXPECT_EQ(p.GetFloat("float"), 0.1f);
  EXPECT_EQ(p.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(p.GetFloat("infinite"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(p.GetString("text"), "12/18/2026 10:55:02");
  EXPECT_EQ(p.GetString("quoted"), "it's '; DROP TABLE preferences; --");
  // A stored empty string counts as a value, so the key exists and the read below does not fall
  // back to its default.
  EXPECT_TRUE(p.HasKey("empty"));
  EXPECT_EQ(p.GetString("empty", "default"), "");
  EXPECT_EQ(p.GetString("bytes"), std::string("a\0b\xc3\xa9", 5));
}

// The only conversion is from int to float: 7 reads as 7.0f. A stored 2.5f is not truncated to 2
// and the text "12" is not parsed, so both give -1 when read as an int.
TEST_P(PreferencesSemantics, OtherKindsReadAsTheDefaultExceptIntAsFloat) {
  Preferences& p = *preferences_;
  p.SetInt("int", 7);
  p.SetFloat("float", 2.5f);
  p.SetString("text", "12");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  const Case cases[] = {
      {"int", 7, 7.0f, "default"},
      {"float", -1, 2.5f, "default"},
      {"text", -1, -1.0f, "12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(p.GetInt(c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(p.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
    EXPECT_EQ(p.GetString(c.key, "default"), c.asString) << c.key;
  }
}

TEST_P(PreferencesSemantics, WritingAnotherKindReplacesTheValue) {
  Preferences& p = *preferences_;
  p.SetString("key", "text");
  p.SetInt("key", 3);
  EXPECT_EQ(p.GetInt("key"), 3);
  // A key holds one value of one kind, so the earlier text is not left behind the new int.
  EXPECT_EQ(p.GetString("key", "gone"), "gone");
}

TEST_P(PreferencesSemantics, DeleteOneAndDeleteAll) {
  Preferences& p = *preferences_;
  p.SetInt("a", 1);
  p.SetInt("b", 2);
  p.SetString("c", "3");
  p.DeleteKey("a");
  // Deleting a key that does not exist is allowed and must not throw.
  p.DeleteKey("never-set");
  EXPECT_FALSE(p.HasKey("a"));
  EXPECT_EQ(p.GetInt("b"), 2);
  p.DeleteAll();
  EXPECT_FALSE(p.HasKey("b"));
  EXPECT_FALSE(p.HasKey("c"));
  p.SetInt("a", 4);  // still usable after a wipe
  EXPECT_EQ(p.GetInt("a"), 4);
}

TEST_P(PreferencesSemantics, NotANumberIsRefusedAndLogged) {
  const LogCapture capture;
  Preferences& p = *preferences_;
  p.SetFloat("speed", 1.0f);
  EXPECT_THROW(p.SetFloat("speed", std::nanf("")), PreferencesError);
  // The refused write must leave the earlier value in place, neither cleared nor overwritten.
  EXPECT_EQ(p.GetFloat("speed"), 1.0f);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "'speed'"));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, PreferencesSemantics,
    ::testing::Values(
        Backend{"Memory", [](const test_support::TestFolder&) { return std::make_unique<MemoryPreferences>(); }},
        Backend{"Sqlite",
                [](const test_support::TestFolder& folder) {
                  return std::make_unique<SqlitePreferences>(folder.Path() / "preferences.db");
                }}),
    [](const ::testing::TestParamInfo<Backend>& backend) { return backend.param.name; });

TEST(MemoryPreferences, CountsWritesAndCanRefuseThem) {
  const LogCapture capture;
  MemoryPreferences p;
  p.SetInt("PlayerCoinsUnit", 1);
  p.DeleteKey("PlayerCoinsUnit");
  EXPECT_EQ(p.WriteCount(), 2);
  p.SetRefuseWrites(true);
  EXPECT_THROW(p.SetString("PlayerCoins", "12"), PreferencesError);
  EXPECT_FALSE(p.HasKey("PlayerCoins"));
  // The SetInt and the DeleteKey count as one write each; the refused SetString adds nothing, so
  // the count stays at 2.
  EXPECT_EQ(p.WriteCount(), 2);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "'PlayerCoins'"));
}

}  // namespace
}  // namespace engine
