/*
 * Describes a setting from its declaration and parses the text given for it. A SettingDeclaration
 * is a variant of pointers to the setting kinds, and the describing functions visit it and pick a
 * branch by the kind's type. ProblemWith and the value functions share the same parsers, so text
 * that passes the check parses the same way later. The value functions turn bad text into 0 or
 * false, so only ProblemWith can tell it from a real zero.
 */
#include "engine/setting_declaration.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "engine/format.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
  // std::isspace is undefined for negative values other than EOF, hence the cast to unsigned char.
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The whole of text as T ("12", "+4", "-3", "0.25"), or nothing.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a leading '-' but no '+', so one '+' is dropped; "++4" still fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const char* last = text.data() + text.size();
  const auto result = std::from_chars(text.data(), last, value);
  // Parsing must reach the end of the text, so "12px" and "1 2" fail; a number too large for T
  // fails through ec.
  if (text.empty() || result.ec != std::errc() || result.ptr != last) return std::nullopt;
  return value;
}

std::optional<bool> ParseSwitch(std::string_view text) {
  std::string lowered(Trim(text));
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lowered == "true" || lowered == "yes" || lowered == "on" || lowered == "1") return true;
  if (lowered == "false" || lowered == "no" || lowered == "off" || lowered == "0") return false;
  return std::nullopt;
}

std::optional<float> ParseNumber(std::string_view text) {
  const std::optional<float> value = ParseWhole<float>(text);
  // std::from_chars also reads "inf" and "nan" as floats, so they are refused here.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// A limit left at the type's own extreme counts as no limit and is not mentioned. Limits 0 and 10
// give "from 0 to 10", or "above 0 and at most 10" with aboveMinimum; no limits give an empty
// text.
template <typename T>
std::string RangeText(T minimum, T maximum, bool aboveMinimum) {
  // Uses lowest() because min() of a floating-point type is its smallest positive normal value.
  const bool low = minimum != std::numeric_limits<T>::lowest();
  const bool high = maximum != std::numeric_limits<T>::max();
  if (low && high) {
    return aboveMinimum ? Format("above {0} and at most {1}", minimum, maximum) : Format("from {0} to {1}", minimum, maximum);
  }
  if (low) return Format(aboveMinimum ? "above {0}" : "at least {0}", minimum);
  if (high) return Format("at most {0}", maximum);
  return {};
}

// An empty result means the value is in range. The maximum itself is allowed; the minimum is
// allowed unless aboveMinimum is set.
template <typename T>
std::string OutOfRange(T value, const RangedSetting<T>& setting) {
  const bool inRange =
      (setting.aboveMinimum ? value > setting.minimum : value >= setting.minimum) && value <= setting.maximum;
  if (inRange) return {};
  return Format("{0} is out of range: {1}", value, RangeText(setting.minimum, setting.maximum, setting.aboveMinimum));
}

}  // namespace

std::string_view NameOf(const SettingDeclaration& setting) {
  return std::visit([](const auto* declared) { return declared->name; }, setting);
}

std::string_view HelpOf(const SettingDeclaration& setting) {
  return std::visit([](const auto* declared) { return declared->help; }, setting);
}

bool IsSwitch(const SettingDeclaration& setting) { return std::holds_alternative<const SwitchSetting*>(setting); }

std::string_view ValueNameOf(const SettingDeclaration& setting) {
  return std::visit(
      [](const auto* declared) -> std::string_view {
        // Tests for the member rather than the type, so a kind without a valueName still compiles
        // and yields an empty view.
        if constexpr (requires { declared->valueName; }) {
          return declared->valueName;
        } else {
          return {};
        }
      },
      setting);
}

std::string DefaultTextOf(const SettingDeclaration& setting) {
  return std::visit(
      [](const auto* declared) -> std::string {
        // A shownDefault wins over the fallback, whatever the kind.
        if (!declared->shownDefault.empty()) return std::string(declared->shownDefault);
        using Declared = std::remove_cvref_t<decltype(*declared)>;
        if constexpr (std::same_as<Declared, TextSetting>) {
          return declared->fallback.empty() ? "none" : std::string(declared->fallback);
        } else if constexpr (std::same_as<Declared, SwitchSetting>) {
          return declared->fallback ? "on" : "off";
        } else {
          return Format("{0}", declared->fallback);
        }
      },
      setting);
}

std::string RangeTextOf(const SettingDeclaration& setting) {
  return std::visit(
      [](const auto* declared) -> std::string {
        if constexpr (requires { declared->minimum; }) {
          return RangeText(declared->minimum, declared->maximum, declared->aboveMinimum);
        } else {
          return {};
        }
      },
      setting);
}

// Returns the message to show, or an empty string when the text is acceptable. A text setting
// matches none of the checks, so it accepts anything.
std::string ProblemWith(const SettingDeclaration& setting, std::string_view text) {
  if (const auto* whole = std::get_if<const WholeNumberSetting*>(&setting)) {
    const std::optional<int> value = ParseWhole<int>(text);
    if (!value) return Format("'{0}' is not a whole number", text);
    return OutOfRange(*value, **whole);
  }
  if (const auto* number = std::get_if<const NumberSetting*>(&setting)) {
    const std::optional<float> value = ParseNumber(text);
    if (!value) return Format("'{0}' is not a number", text);
    return OutOfRange(*value, **number);
  }
  if (IsSwitch(setting) && !ParseSwitch(text)) return Format("'{0}' is not on or off (true/false, yes/no, 1/0)", text);
  return {};
}

int WholeNumberValue(std::string_view text) { return ParseWhole<int>(text).value_or(0); }
float NumberValue(std::string_view text) { return ParseNumber(text).value_or(0.0f); }
bool SwitchValue(std::string_view text) { return ParseSwitch(text).value_or(false); }

// "max-speed" becomes the prefix followed by MAX_SPEED. Catalog names hold no '_' or upper-case
// letters, so two different names cannot end up as the same variable.
std::string EnvironmentName(std::string_view name) {
  std::string variable = "SQUADRON_";
  for (const char c : name) {
    variable.push_back(c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return variable;
}

}  // namespace engine
