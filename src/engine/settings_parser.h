#pragma once
// The settings' three sources read by one CLI11 application built from the catalog: every
// declared setting becomes an option, the environment and the settings file fill what the command
// line left out, and --help is CLI11's, grouped by feature. CLI11 knows the command-line grammar
// ("--name value", "--name=value", a switch alone, -h) and the file's (INI "name = value" lines),
// and keeps the first source that gave a setting. This class adds what the game needs on top:
// the environment through an injectable lookup and ahead of the file, "--name=" as an empty value,
// unknown names refused with the close one suggested, and the origin of every value for errors.
// Values are checked against their declarations by Settings, not here.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/environment_lookup.h"
#include "engine/setting_catalog.h"

namespace CLI {
class App;
class Config;
}  // namespace CLI

namespace engine {

// A setting's value as written, and where: "command line", the variable ("SQUADRON_SEED") or the
// settings file's path.
struct GivenSetting {
  std::string value;
  std::string origin;
};

class SettingsParser {
 public:
  // The catalog must outlive the parser.
  explicit SettingsParser(const SettingCatalog& catalog);
  ~SettingsParser();
  SettingsParser(const SettingsParser&) = delete;
  SettingsParser& operator=(const SettingsParser&) = delete;

  // Reads the arguments (without the program name) and, for each setting they leave out, its
  // environment variable (an empty one counts as unset). Throws SettingsError naming every
  // unknown option or stray argument, and an option missing its value.
  void ReadCommandLine(const std::vector<std::string>& arguments, const EnvironmentLookup& environment);
  // -h or --help was given; nothing else was checked.
  bool HelpRequested() const { return helpRequested_; }

  // Reads settings-file text after the command line; it sets only what neither the command line
  // nor the environment did. origin names the file in errors. Throws SettingsError naming the file
  // and the key on an unknown key, a key set twice or a [section].
  void ReadConfig(std::string_view text, std::string_view origin);

  // True when the settings file has a line for the setting, whichever source won.
  bool FileNames(std::string_view name) const { return inFile_.contains(name); }

  // The setting's value from the first source that gave one, or nullopt.
  std::optional<GivenSetting> Given(std::string_view name) const;

  // The --help text.
  std::string Help(std::string_view program) const;

 private:
  void RefuseUnknown(const std::vector<std::string>& leftOver) const;

  const SettingCatalog& catalog_;
  std::unique_ptr<CLI::App> app_;
  std::shared_ptr<CLI::Config> fileFormat_;
  std::set<std::string, std::less<>> onCommandLine_;
  std::set<std::string, std::less<>> inEnvironment_;
  std::set<std::string, std::less<>> inFile_;
  // Switches given an empty value, which CLI11 reads as "on": the last "--name=" on the command
  // line, and "name =" in the file.
  std::set<std::string, std::less<>> emptyOnCommandLine_;
  std::set<std::string, std::less<>> emptyInFile_;
  std::string configOrigin_;
  bool helpRequested_ = false;
};

}  // namespace engine
