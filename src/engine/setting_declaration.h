#pragma once
// A setting is declared once, beside the code that reads it: its name, the kind of value, the
// default, the accepted range and the line --help shows. The name serves all three sources at once:
// the option --seed, the environment variable SQUADRON_SEED and the line "seed = 7" of the
// settings file.
//
//   constexpr engine::WholeNumberSetting kSeed{.name = "seed", .help = "seed of the random source", .fallback = 1};
//   constexpr engine::SettingDeclaration kRunSettingList[] = {&kSeed, ...};
//   engine::SettingGroup RunSettingGroup() { return {"Run", kRunSettingList}; }
//   ...
//   const int seed = settings.Get(kSeed);
//
// Each feature lists its declarations in one SettingGroup; the program hands every group to its
// SettingCatalog, so the engine never needs to know the game's settings. Settings::Get takes the
// declaration itself, so a setting read under a name nobody declared does not compile.

#include <concepts>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Free text: a path, a URL, a scene name.
struct TextSetting {
  std::string_view name;                // lower case, digits and '-': "save-dir"
  std::string_view help;                // what --help says of it; may span lines
  std::string_view fallback = {};       // the value when no source gives one
  std::string_view valueName = "TEXT";  // --help's placeholder: "--save-dir DIR"
  std::string_view shownDefault = {};   // --help's default when the reader works it out at run time
};

// A number within [minimum, maximum], or (minimum, maximum] when aboveMinimum: a whole number
// (WholeNumberSetting) or a finite decimal one (NumberSetting).
template <typename T>
struct RangedSetting {
  std::string_view name;
  std::string_view help;
  T fallback = 0;
  T minimum = std::numeric_limits<T>::lowest();
  T maximum = std::numeric_limits<T>::max();
  bool aboveMinimum = false;  // the minimum itself is refused: a frame time is above 0
  std::string_view valueName = "N";
  std::string_view shownDefault = {};
};
using WholeNumberSetting = RangedSetting<int>;
using NumberSetting = RangedSetting<float>;

// On or off: "--headless" alone turns it on; true/false, yes/no, on/off or 1/0 in any case set it
// ("--open-urls=off", "SQUADRON_OPEN_URLS=0", "open-urls = no").
struct SwitchSetting {
  std::string_view name;
  std::string_view help;
  bool fallback = false;
  std::string_view shownDefault = {};
};

template <typename T>
concept DeclaredSetting = std::same_as<T, TextSetting> || std::same_as<T, WholeNumberSetting> ||
                          std::same_as<T, NumberSetting> || std::same_as<T, SwitchSetting>;

// One entry of a group: the address of a declaration, which must live as long as the program
// (a namespace-scope constexpr).
using SettingDeclaration =
    std::variant<const TextSetting*, const WholeNumberSetting*, const NumberSetting*, const SwitchSetting*>;

// A feature's settings, under one heading of --help.
struct SettingGroup {
  std::string_view heading;  // "Reward backend"
  std::span<const SettingDeclaration> settings;
};

std::string_view NameOf(const SettingDeclaration& setting);
std::string_view HelpOf(const SettingDeclaration& setting);
bool IsSwitch(const SettingDeclaration& setting);

// The value's placeholder in --help ("N", "DIR"); empty for a switch.
std::string_view ValueNameOf(const SettingDeclaration& setting);

// The default as --help shows it: "1", "off", "none", or the declaration's shownDefault.
std::string DefaultTextOf(const SettingDeclaration& setting);

// The accepted range in words ("from 1 to 100", "above 0 and at most 1"); empty when any value of
// the kind is accepted.
std::string RangeTextOf(const SettingDeclaration& setting);

// Why text is no value of the setting ("'abc' is not a whole number", "120 is out of range: at most
// 100"), or empty when it is one.
std::string ProblemWith(const SettingDeclaration& setting, std::string_view text);

// The value of text, which ProblemWith accepted.
int WholeNumberValue(std::string_view text);
float NumberValue(std::string_view text);
bool SwitchValue(std::string_view text);

// The environment variable that carries a setting: "data-dir" -> "SQUADRON_DATA_DIR".
std::string EnvironmentName(std::string_view name);

}  // namespace engine
