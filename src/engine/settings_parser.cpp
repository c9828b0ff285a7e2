#include "engine/settings_parser.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <sstream>

#include "engine/format.h"
#include "engine/nearest_name.h"
#include "engine/settings_error.h"

namespace engine {
namespace {

constexpr std::string_view kCommandLine = "command line";

// CLI11's INI reader, set to take every value whole: a '#' or ';' inside a URL or a pass phrase
// stays, and no value is split into a list. Lines that start with '#' or ';' are comments, and
// quotes around a value are dropped (they keep its outer spaces).
class WholeValueFormat : public CLI::ConfigBase {
 public:
  WholeValueFormat() {
    comment('\0');                // no comment after a value
    arrayBounds('\x01', '\x02');  // no value starts with these, so none reads as a list
    arrayDelimiter('\x03');
  }
};

std::string Description(const SettingDeclaration& setting) {
  std::string text = Format("{0}\nenv {1}; default {2}", HelpOf(setting), EnvironmentName(NameOf(setting)),
                            DefaultTextOf(setting));
  if (const std::string range = RangeTextOf(setting); !range.empty()) text += "; " + range;
  return text;
}

// "--name" or "--name=value" split into its parts; nullopt for anything else.
struct OptionParts {
  std::string_view name;
  std::optional<std::string_view> value;
};
std::optional<OptionParts> SplitOption(std::string_view argument) {
  if (!argument.starts_with("--") || argument.size() == 2) return std::nullopt;
  const std::string_view body = argument.substr(2);
  const std::size_t equals = body.find('=');
  if (equals == std::string_view::npos) return OptionParts{body, std::nullopt};
  return OptionParts{body.substr(0, equals), body.substr(equals + 1)};
}

std::string Hint(std::string_view name, const SettingCatalog& catalog, std::string_view prefix) {
  const std::optional<std::string_view> nearest = NearestName(name, catalog.Names());
  return nearest ? Format(" (did you mean {0}{1}?)", prefix, *nearest) : std::string();
}

}  // namespace

SettingsParser::SettingsParser(const SettingCatalog& catalog)
    : catalog_(catalog), app_(std::make_unique<CLI::App>()), fileFormat_(std::make_shared<WholeValueFormat>()) {
  app_->allow_extras(true);  // RefuseUnknown words the error itself
  app_->config_formatter(fileFormat_);
  app_->allow_config_extras(CLI::config_extras_mode::error);  // ReadConfig refused unknown keys already
  app_->set_help_flag("-h,--help", "print this help and exit");
  app_->footer(
      "Each setting can also come from its environment variable or from a 'name = value' line of the\n"
      "settings file (see --config); the command line wins over the environment, which wins over the file.");
  app_->get_formatter()->column_width(28);
  for (const SettingGroup& group : catalog_.groups()) {
    for (const SettingDeclaration& setting : group.settings) {
      const std::string option = "--" + std::string(NameOf(setting));
      CLI::Option* added = IsSwitch(setting) ? app_->add_flag(option) : app_->add_option(option);
      added->description(Description(setting))->group(std::string(group.heading));
      if (!IsSwitch(setting)) {  // given twice, the last one counts
        added->type_name(std::string(ValueNameOf(setting)))->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
      }
    }
  }
}

SettingsParser::~SettingsParser() = default;

void SettingsParser::ReadCommandLine(const std::vector<std::string>& arguments, const EnvironmentLookup& environment) {
  std::vector<std::string> forCli;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::optional<OptionParts> option = SplitOption(argument);
    const SettingDeclaration* setting = option ? catalog_.Find(option->name) : nullptr;
    if (setting == nullptr) {  // --help, or an unknown option CLI11 leaves over for RefuseUnknown
      forCli.push_back(argument);
      continue;
    }
    onCommandLine_.emplace(option->name);
    if (IsSwitch(*setting)) {
      // CLI11 reads "--name=" as the switch alone, which would turn it on; keep the empty value.
      if (option->value && option->value->empty()) {
        emptyOnCommandLine_.emplace(option->name);
      } else {
        emptyOnCommandLine_.erase(std::string(option->name));
      }
      forCli.push_back(argument);
    } else if (option->value) {
      // CLI11 would take the value of "--name=" from the next argument: give it the empty one.
      forCli.push_back("--" + std::string(option->name));
      forCli.emplace_back(*option->value);
    } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
      forCli.push_back(argument);
      forCli.push_back(arguments[++i]);
    } else {
      throw SettingsError(Format("--{0} needs a value: --{0} {1} (--{0}= for an empty one)", option->name,
                                 ValueNameOf(*setting)));
    }
  }
  // Each setting the command line leaves out takes its variable, handed to CLI11 as one more option.
  for (const std::string_view name : catalog_.Names()) {
    if (!environment || onCommandLine_.contains(name)) continue;
    const std::optional<std::string> value = environment(EnvironmentName(name));
    if (!value || value->empty()) continue;
    inEnvironment_.emplace(name);
    forCli.push_back(Format("--{0}={1}", name, *value));
  }
  std::reverse(forCli.begin(), forCli.end());  // CLI11 takes them last first
  try {
    app_->parse(std::move(forCli));
  } catch (const CLI::CallForHelp&) {
    helpRequested_ = true;
    return;
  } catch (const CLI::ParseError& error) {
    throw SettingsError(error.what());
  }
  RefuseUnknown(app_->remaining());
}

void SettingsParser::RefuseUnknown(const std::vector<std::string>& leftOver) const {
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < leftOver.size(); ++i) {
    const std::string_view argument = leftOver[i];
    if (const std::optional<OptionParts> option = SplitOption(argument); option && !option->name.starts_with('-')) {
      problems.push_back(Format("unknown option --{0}{1}", option->name, Hint(option->name, catalog_, "--")));
      // What follows is most likely its value, not one more mistake.
      if (!option->value && i + 1 < leftOver.size() && !leftOver[i + 1].starts_with('-')) ++i;
    } else if (argument.size() > 1 && argument.starts_with('-') && argument != "--") {
      problems.push_back(Format("unknown option {0}", argument));
    } else {
      problems.push_back(Format("unexpected argument '{0}' (settings are written --name value, a switch --name or "
                                "--name=off)",
                                argument));
      if (argument == "--") break;  // CLI11 leaves everything after it over
    }
  }
  if (problems.empty()) return;
  std::string message = problems.front();
  for (std::size_t i = 1; i < problems.size(); ++i) message += "; " + problems[i];
  throw SettingsError(message);
}

void SettingsParser::ReadConfig(std::string_view text, std::string_view origin) {
  std::istringstream lines{std::string(text)};
  std::set<std::string, std::less<>>& seen = inFile_;
  for (const CLI::ConfigItem& item : fileFormat_->from_config(lines)) {
    if (item.name == "++" || item.name == "--") {
      throw SettingsError(Format("{0}: sections ([{1}]) are not used; write one 'name = value' line per setting", origin,
                                 item.parents.empty() ? std::string() : item.parents.back()));
    }
    const std::string name = item.fullname();
    if (!item.parents.empty() || catalog_.Find(name) == nullptr) {
      throw SettingsError(Format("{0}: unknown setting '{1}'{2}", origin, name, Hint(name, catalog_, "")));
    }
    // One line gives one input; CLI11 joins the lines of a key written twice in a row.
    if (item.inputs.size() != 1 || !seen.insert(name).second) {
      throw SettingsError(Format("{0}: {1} is set twice", origin, name));
    }
    // As on the command line, CLI11 would read an empty value as the switch alone.
    if (IsSwitch(*catalog_.Find(name)) && item.inputs.front().empty()) emptyInFile_.insert(name);
  }
  configOrigin_ = origin;
  std::istringstream again{std::string(text)};
  try {
    app_->parse_from_stream(again);
  } catch (const CLI::ParseError& error) {
    throw SettingsError(Format("{0}: {1}", origin, error.what()));
  }
}

std::optional<GivenSetting> SettingsParser::Given(std::string_view name) const {
  const CLI::Option* option = app_->get_option_no_throw("--" + std::string(name));
  if (option == nullptr || option->count() == 0 || option->results().empty()) return std::nullopt;
  if (onCommandLine_.contains(name)) {
    return GivenSetting{emptyOnCommandLine_.contains(name) ? "" : option->results().back(), std::string(kCommandLine)};
  }
  if (inEnvironment_.contains(name)) return GivenSetting{option->results().back(), EnvironmentName(name)};
  return GivenSetting{emptyInFile_.contains(name) ? "" : option->results().back(), configOrigin_};
}

std::string SettingsParser::Help(std::string_view program) const {
  app_->name(std::string(program));
  return app_->help();
}

}  // namespace engine
