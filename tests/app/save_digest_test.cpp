/*
 * Pins down what a save's digest depends on by writing small SQLite saves and comparing their
 * digests. DigestOf writes one save and digests the closed file, and Base supplies the content
 * that the others are measured against. Saves that end with equal content must agree, any single
 * change must show, and a file that is no save must be refused by name.
 */
#include "app/save_digest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/preferences.h"
#include "engine/sqlite_preferences.h"
#include "support/test_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Store = engine::SqlitePreferences;

// Writes a save with the given writes and returns its digest, taken once the store is closed.
std::string DigestOf(const fs::path& folder, const std::function<void(Store&)>& write) {
  const fs::path file = folder / "preferences.db";
  {
    // The inner block closes the store before the file is digested. Each caller passes its own
    // folder, so no save inherits keys from another.
    Store store(file);
    write(store);
  }
  return SaveDigest(file);
}

void Base(Store& store) {
  store.SetInt("PlayerLevel", 3);
  store.SetString("PlayerCoins", "1250");
  store.SetFloat("Volume", 0.5f);
  store.SetString("a", "bc");
}

TEST(SaveDigest, DependsOnKeysValuesAndKindsButNotOnTheOrderOfWriting) {
  const engine::test_support::TestFolder folder;
  const std::string base = DigestOf(folder.Path() / "base", Base);
  EXPECT_EQ(base.size(), 64u);
  EXPECT_EQ(base, SaveDigest(folder.Path() / "base" / "preferences.db")) << "read twice";
  EXPECT_EQ(base, DigestOf(folder.Path() / "reordered", [](Store& store) {
              store.SetString("a", "bc");
              // The 9 is overwritten and Gone is deleted, so this save ends with the same four
              // entries as Base and its history must not show.
              store.SetInt("PlayerLevel", 9);
              store.SetFloat("Volume", 0.5f);
              store.SetString("Gone", "x");
              store.SetString("PlayerCoins", "1250");
              store.DeleteKey("Gone");
              store.SetInt("PlayerLevel", 3);
            }));

  const struct {
    const char* change;
    std::function<void(Store&)> write;
  } changes[] = {
      {"a value", [](Store& store) { store.SetInt("PlayerLevel", 4); }},
      {"a kind", [](Store& store) { store.SetString("PlayerLevel", "3"); }},
      {"a real's last bit", [](Store& store) { store.SetFloat("Volume", 0.50000006f); }},
      {"a key added", [](Store& store) { store.SetInt("PlayerExp", 0); }},
      {"a key removed", [](Store& store) { store.DeleteKey("PlayerCoins"); }},
      {"text moved from value to key", [](Store& store) {
         // Key and value run together read abc both before and after, so the digest has to mark
         // where one ends.
         store.DeleteKey("a");
         store.SetString("ab", "c");
       }},
  };
  for (const auto& [change, write] : changes) {
    EXPECT_NE(base, DigestOf(folder.Path() / change, [&](Store& store) {
                // Base is written first, so each save differs from it by exactly one change.
                Base(store);
                write(store);
              }))
        << change;
  }
}

TEST(SaveDigest, RefusesAFileThatIsNoSaveNamingIt) {
  const engine::test_support::TestFolder folder;
  const fs::path missing = folder.Path() / "missing.db";
  EXPECT_THAT([&] { SaveDigest(missing); },
              testing::ThrowsMessage<engine::PreferencesError>(testing::HasSubstr(missing.string())));
  // SQLite by default creates a file that it is asked to open, so a mistyped path could otherwise
  // leave an empty save behind.
  EXPECT_FALSE(fs::exists(missing)) << "reading made the file";
  // The file needs content, because SQLite takes an empty file for an empty database.
  const fs::path text = folder.Write("notes.txt", "not a database, and long enough to be read as one's header");
  EXPECT_THAT([&] { SaveDigest(text); },
              testing::ThrowsMessage<engine::PreferencesError>(testing::HasSubstr(text.string())));
}

}  // namespace
}  // namespace app
