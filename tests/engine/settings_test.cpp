/*
 * Feeds made-up command lines, environments and config texts into Settings and checks the values,
 * or the exact start of the error text. The constants below declare the settings, TestCatalog
 * groups them, Read builds a Settings from the three sources, and Get takes a declaration and
 * returns its typed value. Unknown names, malformed arguments and bad values all throw while the
 * Settings is being built, before any Get. The later tests go through Settings::Load, which finds
 * and reads a real file in a temporary folder, and then check the user folders.
 */
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/user_folders.h"
#include "support/test_folder.h"

namespace engine {
namespace {

// Has no fallback, so it reads as an empty text when no source gives it. The seed below likewise
// reads as 0.
constexpr TextSetting kName{.name = "name", .help = "a text"};
// valueName replaces the placeholder in help and error texts: this one shows as --data-dir DIR,
// where the seed shows as --seed N.
constexpr TextSetting kFolder{.name = "data-dir", .help = "a folder", .fallback = "/built-in", .valueName = "DIR"};
constexpr WholeNumberSetting kSeed{.name = "seed", .help = "a seed"};
// Both bounds belong to the range: 1 and 240 are accepted, 0 is refused.
constexpr WholeNumberSetting kFrameRate{
    .name = "frame-rate", .help = "frames a second", .fallback = 60, .minimum = 1, .maximum = 240};
constexpr NumberSetting kVolume{.name = "volume", .help = "loudness", .fallback = 1, .minimum = 0, .maximum = 1};
// aboveMinimum leaves the minimum itself out, so 0 is refused while the maximum of 1 is still
// allowed.
constexpr NumberSetting kStep{
    .name = "dt", .help = "frame time", .fallback = 0.5f, .minimum = 0, .maximum = 1, .aboveMinimum = true};
constexpr SwitchSetting kHeadless{.name = "headless", .help = "no window"};
// Holds pointers to the constants above. A catalog knows a setting by its declaration and not by
// its name, so tests must pass these same objects to Get and Has.
constexpr SettingDeclaration kTestSettingList[] = {&kName,   &kFolder, &kSeed,    &kFrameRate,
                                                   &kVolume, &kStep,   &kHeadless};

// Builds a new catalog on each call. The second group adds settings that kTestSettingList lacks,
// such as --save-dir, which the folder test passes.
SettingCatalog TestCatalog() { return SettingCatalog({{"Test", kTestSettingList}, UserFolderSettingGroup()}); }

// The returned lookup owns its map, so it can outlive the call and be used again. A missing name
// gives nullopt and a variable set to nothing gives an empty string, so Settings can tell the two
// apart. The real environment is never consulted.
EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

// The config goes in as text and no file is opened. The path is there to be named in error
// messages.
Settings Read(const std::vector<std::string>& arguments, std::map<std::string, std::string> environment = {},
              std::string_view config = {}) {
  return Settings(TestCatalog(), arguments, FakeEnvironment(std::move(environment)), config, "/home/u/settings.ini");
}

// Catches SettingsError alone, so an exception of another type escapes and fails the test. When
// nothing is thrown, the returned text matches none of the expected messages.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SettingsError& error) {
    return error.what();
  }
  return "no error";
}

// The seed stands in all three sources and the command line wins with 1. The frame rate is missing
// from the command line, so the environment's 30 beats the file's 20. Volume is in the file alone.
// Variable names are the setting's name in capitals with underscores, after SQUADRON_.
TEST(Settings, CommandLineBeatsEnvironmentBeatsConfig) {
  const Settings settings = Read({"--seed", "1", "--data-dir=/cli"},
                                 {{"SQUADRON_SEED", "2"}, {"SQUADRON_FRAME_RATE", "30"}, {"SQUADRON_DATA_DIR", "/env"}},
                                 "seed = 3\nframe-rate = 20\nvolume = 0.5\n");
  EXPECT_EQ(settings.Get(kSeed), 1);
  EXPECT_EQ(settings.Get(kFolder), "/cli");
  EXPECT_EQ(settings.Get(kFrameRate), 30);
  EXPECT_FLOAT_EQ(settings.Get(kVolume), 0.5f);
  EXPECT_EQ(settings.Get(kName), "");
  // Has is true only when a source gave the value; a fallback does not count. Get still works for
  // the name, but Has is false.
  EXPECT_TRUE(settings.Has(kVolume));
  EXPECT_FALSE(settings.Has(kName));
  EXPECT_FALSE(settings.Get(kHeadless));
  EXPECT_FLOAT_EQ(settings.Get(kStep), 0.5f);
  // An empty variable is as good as unset, so the file's line shows through.
  EXPECT_EQ(Read({}, {{"SQUADRON_SEED", ""}}, "seed = 9").Get(kSeed), 9);
}

TEST(Settings, CommandLineForms) {
  struct Case {
    std::vector<std::string> arguments;
    std::string name;
    std::string seed;
    bool headless;
  };
  // A repeated option takes its last value, so --headless followed by --headless=no ends up off. A
  // value may begin with one dash, as -5 does.
  const Case cases[] = {
      {{"--name", "value"}, "value", "", false},
      {{"--name=value"}, "value", "", false},
      {{"--name=a=b"}, "a=b", "", false},
      {{"--name=", "--headless"}, "", "", true},  // empty, and the next argument is not taken as the value
      {{"--name", "-5"}, "-5", "", false},
      {{"--headless", "--seed", "4"}, "", "4", true},
      {{"--headless=off"}, "", "", false},
      {{"--seed", "1", "--seed", "2"}, "", "2", false},
      {{"--headless", "--headless=no"}, "", "", false},
  };
  for (const Case& c : cases) {
    // The variable separates a name given as empty from one not given at all: --name= must yield
    // an empty text, and a line without --name must yield the variable's text.
    const Settings settings = Read(c.arguments, {{"SQUADRON_NAME", "from the environment"}});
    // The first argument decides what to expect. Cases that begin with --name are held to their
    // own name column, all others to the environment's text.
    EXPECT_EQ(settings.Get(kName), c.arguments.front().starts_with("--name") ? c.name : "from the environment")
        << c.arguments.front();
    // An empty seed column means the option was not given, which reads as the fallback, 0.
    EXPECT_EQ(std::to_string(settings.Get(kSeed)), c.seed.empty() ? "0" : c.seed) << c.arguments.front();
    EXPECT_EQ(settings.Get(kHeadless), c.headless) << c.arguments.front();
  }
}

TEST(Settings, RefusesUnknownOptionsAndStrayArgumentsByName) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // Several unknown options are reported together, joined by a semicolon. A missing value is
  // noticed both at the end of the line and when the next argument starts with two dashes.
  const Case cases[] = {
      {{"--sed", "4"}, "unknown option --sed (did you mean --seed?)"},
      {{"--Headless"}, "unknown option --Headless (did you mean --headless?)"},
      {{"--frame-rat=30"}, "unknown option --frame-rat (did you mean --frame-rate?)"},
      {{"--volume", "1", "--colour"}, "unknown option --colour"},
      {{"--sed", "--nme=x"}, "unknown option --sed (did you mean --seed?); unknown option --nme (did you mean --name?)"},
      {{"-x"}, "unknown option -x"},
      {{"value"}, "unexpected argument 'value'"},
      {{"--headless", "off"}, "unexpected argument 'off' (settings are written --name value, a switch --name or --name=off)"},
      {{"--seed", "1", "extra"}, "unexpected argument 'extra'"},
      {{"--", "--seed", "1"}, "unexpected argument '--'"},
      {{"--seed"}, "--seed needs a value: --seed N (--seed= for an empty one)"},
      {{"--data-dir", "--headless"}, "--data-dir needs a value: --data-dir DIR"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf([&] { Read(c.arguments); });
    // Compares only the beginning, so an expected text may leave out the rest of a longer message.
    // substr stops at the end of a shorter one, which then simply differs.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.arguments.front();
  }
}

TEST(Settings, ValuesAreCheckedWhenReadNamingSettingSourceAndRange) {
  struct Case {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    std::string config;
    std::string error;
  };
  // The brackets name the source: the command line, the variable or the file's path. A number too
  // large for an int is reported as not a whole number, and not as out of range. A switch with an
  // equals sign but no value is refused, although its bare name is accepted.
  const Case cases[] = {
      {{"--seed", "abc"}, {}, "", "setting seed (command line): 'abc' is not a whole number"},
      {{}, {{"SQUADRON_SEED", "12abc"}}, "", "setting seed (SQUADRON_SEED): '12abc' is not a whole number"},
      {{}, {}, "seed = 99999999999", "setting seed (/home/u/settings.ini): '99999999999' is not a whole number"},
      {{"--frame-rate=0"}, {}, "", "setting frame-rate (command line): 0 is out of range: from 1 to 240"},
      {{"--volume=1.5"}, {}, "", "setting volume (command line): 1.5 is out of range: from 0 to 1"},
      {{"--volume=inf"}, {}, "", "setting volume (command line): 'inf' is not a number"},
      {{"--dt=0"}, {}, "", "setting dt (command line): 0 is out of range: above 0 and at most 1"},
      {{"--headless=maybe"}, {}, "", "setting headless (command line): 'maybe' is not on or off"},
      {{}, {{"SQUADRON_HEADLESS", "2"}}, "", "setting headless (SQUADRON_HEADLESS): '2' is not on or off"},
      {{}, {}, "headless =", "setting headless (/home/u/settings.ini): '' is not on or off"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf([&] { Read(c.arguments, c.environment, c.config); });
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.error;
  }
  // A wrong value a later source would have given is never looked at.
  EXPECT_EQ(Read({"--seed", "5"}, {{"SQUADRON_SEED", "abc"}}, "seed = x").Get(kSeed), 5);
}

TEST(Settings, TypedValues) {
  struct Case {
    std::string text;
    std::optional<int> asWhole;
    std::optional<float> asNumber;
    std::optional<bool> asSwitch;
  };
  // Each text is tried as a seed, as a volume and as a switch, and nullopt means that reading must
  // throw. The text 12 fails as a volume because the range ends at 1, not because of its form. The
  // text 1 is valid as all three.
  const Case cases[] = {
      {"12", 12, std::nullopt, std::nullopt},
      {"+4", 4, std::nullopt, std::nullopt},
      {" 7 ", 7, std::nullopt, std::nullopt},
      {"0", 0, 0.0f, false},
      {"1", 1, 1.0f, true},
      {"0.25", std::nullopt, 0.25f, std::nullopt},
      {"1e-1", std::nullopt, 0.1f, std::nullopt},
      {"TRUE", std::nullopt, std::nullopt, true},
      {"off", std::nullopt, std::nullopt, false},
      {"Yes", std::nullopt, std::nullopt, true},
      {"", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // The form with an equals sign keeps the text in the same argument, so the empty text and the
    // one with spaces around it arrive unchanged.
    if (c.asWhole) {
      EXPECT_EQ(Read({"--seed=" + c.text}).Get(kSeed), *c.asWhole) << c.text;
    } else {
      EXPECT_THROW(Read({"--seed=" + c.text}), SettingsError) << c.text;
    }
    if (c.asNumber) {
      EXPECT_FLOAT_EQ(Read({"--volume=" + c.text}).Get(kVolume), *c.asNumber) << c.text;
    } else {
      EXPECT_THROW(Read({"--volume=" + c.text}), SettingsError) << c.text;
    }
    if (c.asSwitch) {
      EXPECT_EQ(Read({"--headless=" + c.text}).Get(kHeadless), *c.asSwitch) << c.text;
    } else {
      EXPECT_THROW(Read({"--headless=" + c.text}), SettingsError) << c.text;
    }
  }
}

TEST(Settings, ConfigTextTakesValuesWholeAndSkipsComments) {
  const Settings settings = Read({}, {},
                                 "# a comment\n; another\n\n  name  =  spaced value  \r\n"
                                 "data-dir = http://x/#frag;1,2\nheadless\n");
  // Spaces around the name and the value are dropped, and so is the carriage return of a Windows
  // line end.
  EXPECT_EQ(settings.Get(kName), "spaced value");
  // The signs # and ; start a comment only at the beginning of a line. Inside a value they are
  // kept, which addresses with a fragment depend on.
  EXPECT_EQ(settings.Get(kFolder), "http://x/#frag;1,2");
  EXPECT_TRUE(settings.Get(kHeadless)) << "a name alone turns a switch on";
  // Quotes protect the spaces at both ends and are not part of the value themselves.
  EXPECT_EQ(Read({}, {}, "name = \"  kept  \"\n").Get(kName), "  kept  ");
  EXPECT_EQ(Read({}, {}, "name =\n").Get(kName), "");
}

TEST(Settings, ConfigErrorsNameTheFileAndTheKey) {
  struct Case {
    std::string config;
    std::string error;
  };
  // A repeated key is an error here, even with another line between, whereas on the command line
  // the last value wins. The key config is a known setting but is refused inside a file, so files
  // cannot chain.
  const Case cases[] = {
      {"seed = 1\nsed = 2\n", "/home/u/settings.ini: unknown setting 'sed' (did you mean seed?)"},
      {"colour = red\n", "/home/u/settings.ini: unknown setting 'colour'"},
      {"seed = 1\nseed = 2\n", "/home/u/settings.ini: seed is set twice"},
      {"seed = 1\nname = x\nseed = 2\n", "/home/u/settings.ini: seed is set twice"},
      {"[game]\nseed = 1\n", "/home/u/settings.ini: sections ([game]) are not used"},
      {"config = other.ini\n", "/home/u/settings.ini: a settings file cannot name another"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf([&] { Read({}, {}, c.config); });
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.config;
  }
}

TEST(Settings, HelpListsEverySettingWithVariableDefaultAndRange) {
  // The bad seed and the unknown option would each throw without --help, so building this object
  // at all shows that the checks were skipped.
  const Settings settings = Read({"--help", "--seed", "abc", "--unknown"});
  ASSERT_TRUE(settings.HelpRequested()) << "help comes before any check";
  EXPECT_TRUE(Read({"-h"}).HelpRequested());
  const std::string help = settings.Help("game");
  EXPECT_NE(help.find("Usage: game"), std::string::npos) << help;
  // Walks the whole catalog, including the user folder group, so a setting added to either group
  // must appear in the help with its option, variable and default.
  for (const std::string_view name : TestCatalog().Names()) {
    EXPECT_NE(help.find("--" + std::string(name)), std::string::npos) << name;
    EXPECT_NE(help.find("env " + EnvironmentName(name) + "; default "), std::string::npos) << name;
  }
  // These cover what differs by kind: a placeholder, a text fallback, a closed range, a range that
  // leaves out its minimum, a switch's default and both group titles.
  for (const char* expected : {"--data-dir DIR", "default /built-in", "default 60; from 1 to 240",
                               "default 0.5; above 0 and at most 1", "default off", "Test:", "Files:"}) {
    EXPECT_NE(help.find(expected), std::string::npos) << expected << "\n" << help;
  }
}

TEST(SettingCatalog, RefusesNamesDeclaredTwiceOrUnfitForAnOption) {
  // The declarations are static because the constexpr lists hold their addresses, which must be
  // constants.
  static constexpr TextSetting kAgain{.name = "seed", .help = "a second seed"};
  static constexpr TextSetting kUpper{.name = "Seed", .help = "shouting"};
  static constexpr TextSetting kSpaced{.name = "two words", .help = "spaced"};
  static constexpr SettingDeclaration kAgainList[] = {&kAgain};
  static constexpr SettingDeclaration kUpperList[] = {&kUpper};
  static constexpr SettingDeclaration kSpacedList[] = {&kSpaced};
  // The clash lies between two groups, so names must be unique across the whole catalog. A bad
  // declaration throws logic_error and not SettingsError, since it is the program that is wrong
  // and not the user's input.
  EXPECT_THROW(SettingCatalog({{"Test", kTestSettingList}, {"Again", kAgainList}}), std::logic_error);
  EXPECT_THROW(SettingCatalog({{"Upper", kUpperList}}), std::logic_error);
  EXPECT_THROW(SettingCatalog({{"Spaced", kSpacedList}}), std::logic_error);
  EXPECT_TRUE(TestCatalog().Declares(kSeed));
  EXPECT_FALSE(TestCatalog().Declares(kAgain)) << "the same name is not the same declaration";
}

// Without a catalog, Get accepts declarations it was never told about and returns their fallbacks.
// The death test below shows that a Settings with a catalog does not allow this.
TEST(Settings, AnEmptyCatalogGivesEveryFallback) {
  const Settings settings;
  EXPECT_EQ(settings.Get(kFolder), "/built-in");
  EXPECT_EQ(settings.Get(kFrameRate), 60);
  EXPECT_FALSE(settings.Has(kFolder));
}

#ifndef NDEBUG
// The check behind this ends the process and is expected only in builds without NDEBUG, so the
// test is compiled under the same condition. EXPECT_DEATH runs the call in a child process, and
// the other tests carry on.
TEST(SettingsDeathTest, ReadingADeclarationTheCatalogLacksIsCaught) {
  static constexpr SwitchSetting kForgotten{.name = "forgotten", .help = "declared but listed in no group"};
  const Settings settings = Read({});
  EXPECT_DEATH(settings.Get(kForgotten), "not in the catalog");
}
#endif

TEST(Settings, LoadReadsTheUserConfigFileWhenPresent) {
  const test_support::TestFolder folder;
  // Points the config home at the temporary folder, so Load looks for squadron/settings.ini inside
  // it and never sees the real user's file.
  const auto environment = FakeEnvironment({{"XDG_CONFIG_HOME", folder.Path().string()}});
  EXPECT_FALSE(Settings::Load(TestCatalog(), {}, environment).Has(kSeed));  // no file yet is fine
  folder.Write("squadron/settings.ini", "seed = 7\n");
  // The same lookup is used again. Each Load reads the file anew, so the line written just above
  // already counts.
  EXPECT_EQ(Settings::Load(TestCatalog(), {}, environment).Get(kSeed), 7);
  EXPECT_EQ(Settings::Load(TestCatalog(), {"--seed", "8"}, environment).Get(kSeed), 8);
  folder.Write("squadron/settings.ini", "sead = 7\n");
  const std::string error = ErrorOf([&] { Settings::Load(TestCatalog(), {}, environment); });
  // Compares the whole message and not just its start, since the full path is known here.
  EXPECT_EQ(error, (folder.Path() / "squadron/settings.ini").string() + ": unknown setting 'sead' (did you mean seed?)");
  EXPECT_TRUE(Settings::Load(TestCatalog(), {"--help"}, environment).HelpRequested()) << "help needs no good file";
}

TEST(Settings, LoadTakesAnExplicitConfigWhichMustExist) {
  const test_support::TestFolder folder;
  const auto file = folder.Write("profile.ini", "seed = 5\n");
  // A null lookup is allowed and stands for an environment with no variables.
  EXPECT_EQ(Settings::Load(TestCatalog(), {"--config", file.string()}, nullptr).Get(kSeed), 5);
  EXPECT_EQ(Settings::Load(TestCatalog(), {}, FakeEnvironment({{"SQUADRON_CONFIG", file.string()}})).Get(kSeed), 5);
  const std::string missing = (folder.Path() / "none.ini").string();
  // An absent file at the default place is ignored, but one that was asked for by name must exist.
  // The message also says which source asked for it.
  EXPECT_EQ(ErrorOf([&] { Settings::Load(TestCatalog(), {"--config", missing}, nullptr); }),
            "settings file not found: " + missing + " (setting config, command line)");
  EXPECT_NO_THROW(Settings::Load(TestCatalog(), {}, nullptr));  // no home at all: no config to read
}

TEST(UserFolders, FollowTheXdgRules) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    std::string config;
    std::string save;
  };
  // Without XDG variables both folders come from HOME. A relative XDG path is ignored as if it
  // were unset. A folder given with --save-dir is used as it stands, with no squadron added, and
  // leaves the config folder alone.
  const Case cases[] = {
      {{{"HOME", "/home/u"}}, {}, "/home/u/.config/squadron", "/home/u/.local/share/squadron"},
      {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "/d"}}, {}, "/c/squadron", "/d/squadron"},
      {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "relative"}}, {}, "/home/u/.config/squadron", "/home/u/.local/share/squadron"},
      {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/d"}}, {"--save-dir", "/profile"}, "/home/u/.config/squadron", "/profile"},
  };
  for (const Case& c : cases) {
    const Settings settings(TestCatalog(), c.arguments, FakeEnvironment(c.environment));
    EXPECT_EQ(UserConfigFolder(settings), c.config);
    EXPECT_EQ(UserSaveFolder(settings), c.save);
  }
  // A default Settings has neither a --save-dir nor an environment, so there is nothing to derive
  // a folder from.
  EXPECT_THROW(UserSaveFolder(Settings()), SettingsError);
}

}  // namespace
}  // namespace engine
