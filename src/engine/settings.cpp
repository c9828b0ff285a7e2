#include "engine/settings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/format.h"
#include "engine/user_folders.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// Parses the whole of text as T, or nothing.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const char* last = text.data() + text.size();
  const auto result = std::from_chars(text.data(), last, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != last) return std::nullopt;
  return value;
}

std::string ReadConfigFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw SettingsError(Format("cannot read config file {0}", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
  return [](const std::string& variable) -> std::optional<std::string> {
    const char* value = std::getenv(variable.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

Settings::Settings() : Settings({}, nullptr) {}

Settings::Settings(const std::vector<std::string>& arguments, EnvironmentLookup environment,
                   std::string_view configText, std::string_view configOrigin)
    : environment_(std::move(environment)), configOrigin_(configOrigin) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!argument.starts_with("--") || argument.size() == 2 || argument[2] == '=') {
      throw SettingsError(Format("unexpected command-line argument '{0}' (settings are written --name value)", argument));
    }
    const std::string_view body = argument.substr(2);
    const std::size_t equals = body.find('=');
    if (equals != std::string_view::npos) {
      arguments_.insert_or_assign(std::string(body.substr(0, equals)), std::string(body.substr(equals + 1)));
    } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
      arguments_.insert_or_assign(std::string(body), arguments[++i]);
    } else {
      arguments_.insert_or_assign(std::string(body), "true");
    }
  }
  ParseConfig(configText);
}

void Settings::ParseConfig(std::string_view text) {
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string_view name = Trim(line.substr(0, equals));
    if (equals == std::string_view::npos || name.empty()) {
      throw SettingsError(Format("{0}:{1}: expected 'name = value', found '{2}'", configOrigin_, lineNumber, line));
    }
    config_.insert_or_assign(std::string(name), std::string(Trim(line.substr(equals + 1))));
  }
}

Settings Settings::Load(const std::vector<std::string>& arguments, EnvironmentLookup environment) {
  const Settings withoutConfig(arguments, environment);
  std::filesystem::path path;
  if (withoutConfig.Has("config")) {
    path = withoutConfig.GetText("config", "");
    if (!std::filesystem::exists(path)) throw SettingsError(Format("config file not found: {0}", path.string()));
  } else {
    try {
      path = UserConfigFolder(withoutConfig) / "settings.ini";
    } catch (const SettingsError&) {
      return withoutConfig;  // no home folder at all: nothing to read, which is fine for a default
    }
    if (!std::filesystem::exists(path)) return withoutConfig;
  }
  return Settings(arguments, std::move(environment), ReadConfigFile(path), path.string());
}

Settings Settings::FromProcess(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return Load(arguments, ProcessEnvironment());
}

std::string Settings::EnvironmentName(std::string_view name) {
  std::string variable = "SQUADRON_";
  for (const char c : name) {
    variable.push_back(c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return variable;
}

std::optional<std::string> Settings::Environment(const std::string& variable) const {
  if (!environment_) return std::nullopt;
  std::optional<std::string> value = environment_(variable);
  if (value && value->empty()) return std::nullopt;
  return value;
}

std::optional<Settings::Found> Settings::Find(std::string_view name) const {
  if (const auto argument = arguments_.find(name); argument != arguments_.end()) {
    return Found{argument->second, "command line"};
  }
  const std::string variable = EnvironmentName(name);
  if (std::optional<std::string> value = Environment(variable)) return Found{std::move(*value), variable};
  if (const auto line = config_.find(name); line != config_.end()) return Found{line->second, configOrigin_};
  return std::nullopt;
}

bool Settings::Has(std::string_view name) const { return Find(name).has_value(); }

std::string Settings::GetText(std::string_view name, std::string_view fallback) const {
  std::optional<Found> found = Find(name);
  return found ? std::move(found->value) : std::string(fallback);
}

int Settings::GetInt(std::string_view name, int fallback) const {
  const std::optional<Found> found = Find(name);
  if (!found) return fallback;
  const std::optional<int> value = ParseNumber<int>(found->value);
  if (!value) {
    throw SettingsError(Format("setting {0} ({1}): '{2}' is not a whole number", name, found->origin, found->value));
  }
  return *value;
}

float Settings::GetFloat(std::string_view name, float fallback) const {
  const std::optional<Found> found = Find(name);
  if (!found) return fallback;
  const std::optional<float> value = ParseNumber<float>(found->value);
  if (!value || !std::isfinite(*value)) {
    throw SettingsError(Format("setting {0} ({1}): '{2}' is not a number", name, found->origin, found->value));
  }
  return *value;
}

bool Settings::GetBool(std::string_view name, bool fallback) const {
  const std::optional<Found> found = Find(name);
  if (!found) return fallback;
  const std::string value = Lowered(Trim(found->value));
  if (value == "true" || value == "yes" || value == "on" || value == "1") return true;
  if (value == "false" || value == "no" || value == "off" || value == "0") return false;
  throw SettingsError(Format("setting {0} ({1}): '{2}' is not true or false", name, found->origin, found->value));
}

}  // namespace engine
