#pragma once

#include <cassert>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/environment_lookup.h"
#include "engine/setting_catalog.h"
#include "engine/setting_declaration.h"
#include "engine/settings_error.h"

namespace engine {

class SettingsParser;

// The values of a catalog's settings, each taken from, in order of precedence: the command line
// ("--name value", "--name=value", a switch as "--name" alone), the environment ("SQUADRON_NAME",
// '-' as '_'; empty counts as unset) and the settings file ("name = value" lines, '#' or ';'
// starting a comment line). A name nobody declared is an error in every source, and so is a value
// of the wrong kind or out of range: both are found once, when the settings are read, so a getter
// never fails.
class Settings {
 public:
  // Declares nothing and holds no value: every getter returns the declaration's fallback.
  Settings();

  // Reads arguments (without the program name), the environment and settings-file text;
  // configOrigin names the text in errors. Throws SettingsError.
  Settings(SettingCatalog catalog, const std::vector<std::string>& arguments, EnvironmentLookup environment = {},
           std::string_view configText = {}, std::string_view configOrigin = "settings file");

  // As above, with the settings file the setting "config" names (it must exist), else settings.ini
  // in the user's config folder (XDG_CONFIG_HOME/squadron or ~/.config/squadron), which may be
  // absent.
  static Settings Load(SettingCatalog catalog, const std::vector<std::string>& arguments,
                       EnvironmentLookup environment);
  // Load with the process's own command line and environment.
  static Settings FromProcess(SettingCatalog catalog, int argc, const char* const* argv);

  // --help (or -h) was given: print Help() and stop; no value was read or checked.
  bool HelpRequested() const { return helpRequested_; }
  // Every declared setting with its option, variable, default and range, by group.
  std::string Help(std::string_view program) const;

  // True when any source gives the setting a value.
  template <DeclaredSetting S>
  bool Has(const S& setting) const {
    return Find(setting) != nullptr;
  }

  // The setting's value, or its fallback when no source gives one. The declaration must be the
  // catalog's own (asserted; a release build returns the fallback).
  std::string Get(const TextSetting& setting) const;
  int Get(const WholeNumberSetting& setting) const;
  float Get(const NumberSetting& setting) const;
  bool Get(const SwitchSetting& setting) const;

  // A raw environment variable, for the platform's own folders (HOME, XDG_DATA_HOME...); an empty
  // value counts as unset.
  std::optional<std::string> Environment(const std::string& variable) const;

 private:
  Settings(SettingCatalog catalog, EnvironmentLookup environment);
  // Takes every value the parser found, checked against its declaration.
  void Adopt(const SettingsParser& parser);

  template <DeclaredSetting S>
  const std::string* Find(const S& setting) const {
    assert((catalog_.empty() || catalog_.Declares(setting)) && "setting read but not in the catalog");
    const auto found = values_.find(setting.name);
    return found == values_.end() ? nullptr : &found->second;
  }

  SettingCatalog catalog_;
  EnvironmentLookup environment_;
  std::map<std::string, std::string, std::less<>> values_;  // checked against their declarations
  bool helpRequested_ = false;
};

}  // namespace engine
