#include "engine/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/test_folder.h"
#include "engine/user_folders.h"

namespace engine {
namespace {

EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

TEST(Settings, CommandLineBeatsEnvironmentBeatsConfig) {
  const Settings settings({"--seed", "1", "--data-dir=/cli"},
                          FakeEnvironment({{"SQUADRON_SEED", "2"}, {"SQUADRON_FRAME_RATE", "30"}, {"SQUADRON_DATA_DIR", "/env"}}),
                          "seed = 3\nframe-rate = 20\nvolume = 0.5\n");
  EXPECT_EQ(settings.GetInt("seed", 0), 1);
  EXPECT_EQ(settings.GetText("data-dir", ""), "/cli");
  EXPECT_EQ(settings.GetInt("frame-rate", 0), 30);
  EXPECT_FLOAT_EQ(settings.GetFloat("volume", 1), 0.5f);
  EXPECT_EQ(settings.GetText("missing", "fallback"), "fallback");
  EXPECT_TRUE(settings.Has("volume"));
  EXPECT_FALSE(settings.Has("missing"));
}

TEST(Settings, CommandLineForms) {
  struct Case {
    std::vector<std::string> arguments;
    std::string name;
    std::string expected;
  };
  const Case cases[] = {
      {{"--name", "value"}, "name", "value"},
      {{"--name=value"}, "name", "value"},
      {{"--name=a=b"}, "name", "a=b"},
      {{"--name="}, "name", ""},
      {{"--headless"}, "headless", "true"},
      {{"--headless", "--seed", "4"}, "headless", "true"},
      {{"--offset", "-5"}, "offset", "-5"},
      {{"--seed", "1", "--seed", "2"}, "seed", "2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Settings(c.arguments, nullptr).GetText(c.name, "absent"), c.expected) << c.arguments.front();
  }
}

TEST(Settings, RejectsStrayArguments) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"value"}, {"-x"}, {"--"}, {"--=v"}, {"--seed", "1", "extra"}}) {
    EXPECT_THROW(Settings(arguments, nullptr), SettingsError) << arguments.back();
  }
}

TEST(Settings, ConfigTextSkipsCommentsAndNamesTheBadLine) {
  const Settings settings({}, nullptr, "# a comment\n\n  name  =  spaced value  \r\nurl = http://x/#frag\n");
  EXPECT_EQ(settings.GetText("name", ""), "spaced value");
  EXPECT_EQ(settings.GetText("url", ""), "http://x/#frag");
  try {
    Settings({}, nullptr, "good = 1\nno equals sign\n", "/home/u/settings.ini");
    FAIL() << "no error";
  } catch (const SettingsError& error) {
    EXPECT_NE(std::string(error.what()).find("/home/u/settings.ini:2"), std::string::npos) << error.what();
  }
}

TEST(Settings, EnvironmentNameAndEmptyValues) {
  EXPECT_EQ(Settings::EnvironmentName("data-dir"), "SQUADRON_DATA_DIR");
  EXPECT_EQ(Settings::EnvironmentName("seed"), "SQUADRON_SEED");
  const Settings settings({}, FakeEnvironment({{"SQUADRON_SEED", ""}}), "seed = 9");
  EXPECT_EQ(settings.GetInt("seed", 0), 9);  // an empty variable is as good as unset
}

TEST(Settings, TypedValues) {
  struct Case {
    std::string text;
    std::optional<int> asInt;
    std::optional<float> asFloat;
    std::optional<bool> asBool;
  };
  const Case cases[] = {
      {"12", 12, 12.0f, std::nullopt},
      {"+4", 4, 4.0f, std::nullopt},
      {"-3", -3, -3.0f, std::nullopt},
      {"0", 0, 0.0f, false},
      {"1", 1, 1.0f, true},
      {"0.25", std::nullopt, 0.25f, std::nullopt},
      {"1e3", std::nullopt, 1000.0f, std::nullopt},
      {"TRUE", std::nullopt, std::nullopt, true},
      {"off", std::nullopt, std::nullopt, false},
      {"Yes", std::nullopt, std::nullopt, true},
      {"12abc", std::nullopt, std::nullopt, std::nullopt},
      {"99999999999", std::nullopt, 99999999999.0f, std::nullopt},
      {"inf", std::nullopt, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const Settings settings({"--v=" + c.text}, nullptr);
    if (c.asInt) {
      EXPECT_EQ(settings.GetInt("v", -100), *c.asInt) << c.text;
    } else {
      EXPECT_THROW(settings.GetInt("v", -100), SettingsError) << c.text;
    }
    if (c.asFloat) {
      EXPECT_FLOAT_EQ(settings.GetFloat("v", -100), *c.asFloat) << c.text;
    } else {
      EXPECT_THROW(settings.GetFloat("v", -100), SettingsError) << c.text;
    }
    if (c.asBool) {
      EXPECT_EQ(settings.GetBool("v", false), *c.asBool) << c.text;
    } else {
      EXPECT_THROW(settings.GetBool("v", false), SettingsError) << c.text;
    }
  }
}

TEST(Settings, TypeErrorNamesSettingValueAndSource) {
  const Settings settings({}, FakeEnvironment({{"SQUADRON_SEED", "abc"}}));
  try {
    settings.GetInt("seed", 0);
    FAIL() << "no error";
  } catch (const SettingsError& error) {
    EXPECT_STREQ(error.what(), "setting seed (SQUADRON_SEED): 'abc' is not a whole number");
  }
}

TEST(Settings, LoadReadsTheUserConfigFileWhenPresent) {
  const test_support::TestFolder folder;
  const auto environment = FakeEnvironment({{"XDG_CONFIG_HOME", folder.Path().string()}});
  EXPECT_FALSE(Settings::Load({}, environment).Has("seed"));  // no file yet is fine
  folder.Write("squadron/settings.ini", "seed = 7\n");
  EXPECT_EQ(Settings::Load({}, environment).GetInt("seed", 0), 7);
  EXPECT_EQ(Settings::Load({"--seed", "8"}, environment).GetInt("seed", 0), 8);
}

TEST(Settings, LoadTakesAnExplicitConfigWhichMustExist) {
  const test_support::TestFolder folder;
  const auto file = folder.Write("profile.ini", "seed = 5\n");
  EXPECT_EQ(Settings::Load({"--config", file.string()}, nullptr).GetInt("seed", 0), 5);
  EXPECT_EQ(Settings::Load({}, FakeEnvironment({{"SQUADRON_CONFIG", file.string()}})).GetInt("seed", 0), 5);
  EXPECT_THROW(Settings::Load({"--config", (folder.Path() / "none.ini").string()}, nullptr), SettingsError);
  EXPECT_NO_THROW(Settings::Load({}, nullptr));  // no home at all: no config to read
}

TEST(UserFolders, FollowTheXdgRules) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    std::string config;
    std::string save;
  };
  const Case cases[] = {
      {{{"HOME", "/home/u"}}, {}, "/home/u/.config/squadron", "/home/u/.local/share/squadron"},
      {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "/d"}}, {}, "/c/squadron", "/d/squadron"},
      {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "relative"}}, {}, "/home/u/.config/squadron", "/home/u/.local/share/squadron"},
      {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/d"}}, {"--save-dir", "/profile"}, "/home/u/.config/squadron", "/profile"},
  };
  for (const Case& c : cases) {
    const Settings settings(c.arguments, FakeEnvironment(c.environment));
    EXPECT_EQ(UserConfigFolder(settings), c.config);
    EXPECT_EQ(UserSaveFolder(settings), c.save);
  }
  EXPECT_THROW(UserSaveFolder(Settings()), SettingsError);
}

}  // namespace
}  // namespace engine
