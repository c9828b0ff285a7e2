/*
 * Checks how command-line arguments turn into RunOptions and how the setting catalog appears in
 * the help text. OptionsFrom joins the game's catalog with a test's arguments and passes them
 * through ReadRunOptions, so the tests see the defaults and the refusals a real run would get. The
 * help test takes its names from the catalog itself, so a newly added setting is covered without a
 * change here.
 */
#include "app/run_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "engine/settings.h"

namespace app {
namespace {

// The second argument is the data folder used when --data-dir is not given.
RunOptions OptionsFrom(const std::vector<std::string>& arguments) {
  return ReadRunOptions(engine::Settings(GameSettings(), arguments), "/built-in/data");
}

TEST(RunOptions, DefaultsFollowTheKindOfRun) {
  const RunOptions window = OptionsFrom({});
  EXPECT_FALSE(window.headless);
  EXPECT_EQ(window.frames, 0) << "a window plays until closed";
  EXPECT_EQ(window.dataDir, "/built-in/data");
  EXPECT_EQ(window.scene, "Scene-Loading") << "a player meets the loading screen first";
  const RunOptions headless = OptionsFrom({"--headless", "--data-dir", "/tables", "--scene", "showcase"});
  EXPECT_EQ(headless.frames, 600);
  EXPECT_EQ(headless.dataDir, "/tables");
  EXPECT_EQ(headless.scene, "showcase");
  EXPECT_EQ(OptionsFrom({"--headless"}).scene, "Scene-Dev") << "a headless run starts on the board";
  // A negative seed is accepted and wraps to unsigned 64 bits: -3 becomes 18446744073709551613.
  EXPECT_EQ(OptionsFrom({"--headless", "--frames", "5", "--seed", "-3"}).seed, static_cast<std::uint64_t>(-3));
}

// Each case breaks a single rule, and the whole message is compared.
TEST(RunOptions, RefusesSettingsThatDoNotGoTogether) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{"--headless", "--frames", "0"}, "--frames must be at least 1 in a headless run"},
      {{"--script", "steps.txt"}, "--script drives a headless run: add --headless"},
      {{"--digest"}, "--digest fingerprints the save of a headless run: add --headless"},
      {{"--screenshot", "shot.png"}, "--screenshot in a window needs --frames to say when to take it"},
  };
  for (const Case& c : cases) {
    try {
      OptionsFrom(c.arguments);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.error;
    } catch (const engine::SettingsError& error) {
      EXPECT_EQ(error.what(), c.error);
    }
  }
}

// Every feature's group reaches --help, each setting with its variable and default.
TEST(GameSettings, HelpListsEverySettingOfEveryFeature) {
  const engine::SettingCatalog catalog = GameSettings();
  const std::string help = engine::Settings(catalog, {"--help"}).Help("squadron");
  const std::vector<std::string_view> names = catalog.Names();
  // This fixed list catches a setting that drops out of the catalog, which the loop over the
  // catalog's own names could not notice.
  for (const std::string_view name :
       {"headless", "frames", "dt", "seed", "script", "screenshot", "digest", "data-dir", "scene", "config",
        "save-dir", "font", "store-url", "open-urls", "backend-url", "backend-pass-phrase"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  for (const std::string_view name : names) {
    EXPECT_NE(help.find("--" + std::string(name)), std::string::npos) << name;
    EXPECT_NE(help.find("env " + engine::EnvironmentName(name) + "; default "), std::string::npos) << name;
  }
  EXPECT_NE(help.find("Reward backend:"), std::string::npos) << help;
  EXPECT_NE(help.find("default http://127.0.0.1:5001/demo-squadron/us-central1"), std::string::npos) << help;
}

}  // namespace
}  // namespace app
