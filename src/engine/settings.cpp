/*
 * Turns the command line, the environment and one settings file into a map from setting name to
 * checked text, which the typed getters read. Loading runs in a fixed order: the parser takes the
 * arguments and variables first, because they may name the file, then the file's text, and Adopt
 * comes last to check and store the result. The map holds only settings that some source gave, so
 * a missing entry makes a getter use the declaration's fallback. A help request skips both the
 * file and the checks.
 */
#include "engine/settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/format.h"
#include "engine/settings_parser.h"
#include "engine/user_folders.h"

namespace engine {

namespace {

std::string ReadConfigFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw SettingsError(Format("cannot read settings file {0}", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

// Reads the file's text; a file may not name another one to read.
void ReadConfigInto(SettingsParser& parser, std::string_view text, std::string_view origin) {
  parser.ReadConfig(text, origin);
  // Asks what the file contains, not which source won, so a config line is refused even when the
  // command line has already chosen the file.
  if (parser.FileNames(kConfigFile.name)) {
    throw SettingsError(Format("{0}: a settings file cannot name another ({1} is for the command line and the "
                               "environment)",
                               origin, kConfigFile.name));
  }
}

// The file the setting config names, else the user's settings.ini when it exists.
std::optional<std::filesystem::path> ConfigFileFor(const Settings& soFar, const SettingsParser& parser) {
  // The file has not been read yet, so a name found here comes from the command line or the
  // environment. A file asked for by name must exist, while the default below may be missing.
  if (const std::optional<GivenSetting> named = parser.Given(kConfigFile.name)) {
    if (!std::filesystem::exists(named->value)) {
      throw SettingsError(Format("settings file not found: {0} (setting {1}, {2})", named->value, kConfigFile.name,
                                 named->origin));
    }
    return named->value;
  }
  std::filesystem::path path;
  try {
    // At this point soFar carries its catalog and environment lookup but no adopted values.
    path = UserConfigFolder(soFar) / "settings.ini";
  } catch (const SettingsError&) {
    return std::nullopt;  // no home folder at all: nothing to read, which is fine for a default
  }
  if (!std::filesystem::exists(path)) return std::nullopt;
  return path;
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
  return [](const std::string& variable) -> std::optional<std::string> {
    const char* value = std::getenv(variable.c_str());
    if (value == nullptr) return std::nullopt;
    // Copied at once, since a later change to the environment may invalidate the pointer getenv
    // returned.
    return std::string(value);
  };
}

Settings::Settings() = default;

Settings::Settings(SettingCatalog catalog, EnvironmentLookup environment)
    : catalog_(std::move(catalog)), environment_(std::move(environment)) {}

Settings::Settings(SettingCatalog catalog, const std::vector<std::string>& arguments, EnvironmentLookup environment,
                   std::string_view configText, std::string_view configOrigin)
    : Settings(std::move(catalog), std::move(environment)) {
  SettingsParser parser(catalog_);
  parser.ReadCommandLine(arguments, environment_);
  if (!parser.HelpRequested() && !configText.empty()) ReadConfigInto(parser, configText, configOrigin);
  Adopt(parser);
}

Settings Settings::Load(SettingCatalog catalog, const std::vector<std::string>& arguments,
                        EnvironmentLookup environment) {
  Settings settings(std::move(catalog), std::move(environment));
  // The parser keeps a reference to this catalog, so settings must be built first and stay in
  // place until Adopt is done.
  SettingsParser parser(settings.catalog_);
  parser.ReadCommandLine(arguments, settings.environment_);
  // With --help no file is looked for, so a missing or malformed one cannot stop the help text.
  if (!parser.HelpRequested()) {
    if (const std::optional<std::filesystem::path> file = ConfigFileFor(settings, parser)) {
      ReadConfigInto(parser, ReadConfigFile(*file), file->string());
    }
  }
  settings.Adopt(parser);
  return settings;
}

Settings Settings::FromProcess(SettingCatalog catalog, int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return Load(std::move(catalog), arguments, ProcessEnvironment());
}

void Settings::Adopt(const SettingsParser& parser) {
  helpRequested_ = parser.HelpRequested();
  if (helpRequested_) return;
  for (const SettingGroup& group : catalog_.groups()) {
    for (const SettingDeclaration& setting : group.settings) {
      std::optional<GivenSetting> given = parser.Given(NameOf(setting));
      if (!given) continue;
      // Checked before it is stored, because the getters convert the text without checking again.
      // With --seed=abc the error begins "setting seed (command line): ".
      if (const std::string problem = ProblemWith(setting, given->value); !problem.empty()) {
        throw SettingsError(Format("setting {0} ({1}): {2}", NameOf(setting), given->origin, problem));
      }
      values_.emplace(NameOf(setting), std::move(given->value));
    }
  }
}

// Builds a fresh parser that reads no source: the help text needs only the catalog.
std::string Settings::Help(std::string_view program) const { return SettingsParser(catalog_).Help(program); }

std::string Settings::Get(const TextSetting& setting) const {
  const std::string* value = Find(setting);
  // A null pointer means not given, which differs from given but empty: a stored "" is returned as
  // it is, not replaced by the fallback.
  return value ? *value : std::string(setting.fallback);
}

int Settings::Get(const WholeNumberSetting& setting) const {
  const std::string* value = Find(setting);
  return value ? WholeNumberValue(*value) : setting.fallback;
}

float Settings::Get(const NumberSetting& setting) const {
  const std::string* value = Find(setting);
  return value ? NumberValue(*value) : setting.fallback;
}

bool Settings::Get(const SwitchSetting& setting) const {
  const std::string* value = Find(setting);
  return value ? SwitchValue(*value) : setting.fallback;
}

std::optional<std::string> Settings::Environment(const std::string& variable) const {
  if (!environment_) return std::nullopt;
  std::optional<std::string> value = environment_(variable);
  if (value && value->empty()) return std::nullopt;
  return value;
}

}  // namespace engine
