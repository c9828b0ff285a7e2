#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A bad command line, an unreadable config file or a value of the wrong form; the text names the
// setting and where its value came from.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One environment variable by its full name; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& variable)>;

// The real process environment. The only reader of the environment in the whole program.
EnvironmentLookup ProcessEnvironment();

// Named values such as "data-dir" or "seed", taken from, in order of precedence: the command line
// ("--name value", "--name=value", or "--name" alone for "true"), the environment ("SQUADRON_NAME"
// with '-' as '_'), and the config file ("name = value" lines, '#' starts a comment line).
class Settings {
 public:
  // No values at all; every getter returns its fallback.
  Settings();

  // Parses arguments (without the program name) and config text; configOrigin names the text in
  // errors. Throws SettingsError on a malformed argument or config line.
  Settings(const std::vector<std::string>& arguments, EnvironmentLookup environment, std::string_view configText = {},
           std::string_view configOrigin = "config");

  // Parses arguments and reads the config file: the setting "config" if given (it must exist),
  // else settings.ini in the user's config folder (XDG_CONFIG_HOME/squadron or
  // ~/.config/squadron), which may be absent.
  static Settings Load(const std::vector<std::string>& arguments, EnvironmentLookup environment);

  // Load with the process's own command line and environment.
  static Settings FromProcess(int argc, const char* const* argv);

  // True when any source gives the setting a value.
  bool Has(std::string_view name) const;

  // The value as written, or fallback.
  std::string GetText(std::string_view name, std::string_view fallback) const;
  // A whole number ("12", "-3", "+4"); throws SettingsError on anything else or out of range.
  int GetInt(std::string_view name, int fallback) const;
  // A finite decimal number ("0.5", "1e3"); throws SettingsError on anything else.
  float GetFloat(std::string_view name, float fallback) const;
  // true/false, yes/no, on/off or 1/0 in any case; throws SettingsError on anything else.
  bool GetBool(std::string_view name, bool fallback) const;

  // A raw environment variable, for the platform's own folders (HOME, XDG_DATA_HOME...); an empty
  // value counts as unset.
  std::optional<std::string> Environment(const std::string& variable) const;

  // The environment variable that carries a setting: "data-dir" -> "SQUADRON_DATA_DIR".
  static std::string EnvironmentName(std::string_view name);

 private:
  struct Found {
    std::string value;
    std::string origin;
  };
  std::optional<Found> Find(std::string_view name) const;
  void ParseConfig(std::string_view text);

  std::map<std::string, std::string, std::less<>> arguments_;
  std::map<std::string, std::string, std::less<>> config_;
  EnvironmentLookup environment_;
  std::string configOrigin_;
};

}  // namespace engine
