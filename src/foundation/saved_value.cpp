/*
 * Turns stored values into ones the game can use. Whole numbers go through Read and texts through
 * ReadStoredText, which check the stored kind; range, number or time checks follow where the key
 * needs them. A refused value is logged and replaced by the fallback, while an absent key takes
 * the fallback as if it had been stored. Only ReadFlagRepairing writes anything back.
 */
#include "foundation/saved_value.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <variant>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "foundation/utc_time.h"

namespace SavedValue {

// Looked up on each call instead of being kept, so reads and writes follow whichever engine is
// live.
engine::Preferences& Store() { return engine::PreferencesOf(engine::LiveEngine()); }

}  // namespace SavedValue

namespace {

using SavedValue::Store;

// A stored value as a warning shows it.
std::string Describe(const engine::PreferenceValue& value) {
  struct Describer {
    std::string operator()(int number) const { return engine::Format("the whole number {0}", number); }
    std::string operator()(float real) const { return engine::Format("the real number {0}", real); }
    std::string operator()(const std::string& text) const { return engine::Format("the text \"{0}\"", text); }
    std::string operator()(const engine::ForeignValue& foreign) const { return foreign.description; }
  };
  // A kind added to PreferenceValue that no overload accepts stops the build here.
  return std::visit(Describer{}, value);
}

// Bounds 1 to 30 with the extra value -1 give "-1 or 1 to 30"; Counter gives "at least 0".
std::string DescribeRange(const SavedValue::Range& range) {
  std::string text = range.also ? engine::Format("{0} or ", *range.also) : std::string();
  if (range.highest == INT_MAX) return text + engine::Format("at least {0}", range.lowest);
  return text + engine::Format("{0} to {1}", range.lowest, range.highest);
}

template <typename Fallback>
void WarnUnreadable(std::string_view key, std::string_view what, const Fallback& fallback) {
  engine::LogWarning("Saved value of \"{0}\" is unreadable ({1}): using {2}", key, what, fallback);
}

// The value believed: the saved whole number when it is one and lies in range, else the fallback;
// refused when a value was present but not believed (and the warning said so).
struct IntRead {
  int value;
  bool refused;
};

// The fallback is returned without a range check, so callers must pass one that makes sense for
// the key.
IntRead Read(std::string_view key, int fallback, const SavedValue::Range& range) {
  const std::optional<engine::PreferenceValue> stored = Store().GetValue(key);
  // An absent key is not a refusal, so ReadFlagRepairing does not write a default for it.
  if (!stored) return {fallback, false};
  // No conversion takes place: a stored real 3.0 is refused even though its value is whole.
  const int* number = std::get_if<int>(&*stored);
  if (number == nullptr) {
    WarnUnreadable(key, Describe(*stored) + ", not a whole number", fallback);
    return {fallback, true};
  }
  if (!range.Holds(*number)) {
    engine::LogWarning("Saved value of \"{0}\" is out of range ({1}, not {2}): using {3}", key, *number,
                       DescribeRange(range), fallback);
    return {fallback, true};
  }
  return {*number, false};
}

// The saved text; nullopt (after the warning) when a value of another kind is stored.
std::optional<std::string> ReadStoredText(std::string_view key, std::string_view fallback) {
  std::optional<engine::PreferenceValue> stored = Store().GetValue(key);
  if (!stored) return std::string(fallback);
  // The optional is a local, non-const copy, so its text can be moved out.
  if (std::string* text = std::get_if<std::string>(&*stored)) return std::move(*text);
  WarnUnreadable(key, Describe(*stored) + ", not a text", fallback);
  return std::nullopt;
}

// The whole text as a finite decimal number, or nullopt.
std::optional<double> ParseNumber(std::string_view text) {
  double value = 0.0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Parsing stops at the first character that does not fit, so "12abc" would pass as 12 without
  // the end check. The finite check is needed because "inf" and "nan" parse successfully; "1e999"
  // and an empty text fail through the error code.
  if (read.ec != std::errc() || read.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

namespace SavedValue {

int ReadInt(std::string_view key, int fallback, const Range& range) { return Read(key, fallback, range).value; }

bool ReadFlagRepairing(std::string_view key, bool fallback) {
  const IntRead read = Read(key, fallback ? 1 : 0, Flag);
  // Writes only after a refusal, so a valid or absent flag costs no write.
  if (read.refused) Store().SetInt(key, read.value);
  return read.value == 1;
}

std::string ReadText(std::string_view key, std::string_view fallback) {
  std::optional<std::string> text = ReadStoredText(key, fallback);
  return text ? std::move(*text) : std::string(fallback);
}

double ReadAmount(std::string_view key) {
  // The fallback "0" goes through the same parsing, so an absent balance gives 0 without a
  // warning.
  const std::optional<std::string> text = ReadStoredText(key, "0");
  if (!text) return 0.0;
  const std::optional<double> value = ParseNumber(*text);
  if (!value) {
    WarnUnreadable(key, engine::Format("\"{0}\"", *text), 0);
  } else if (*value < 0.0) {
    engine::LogWarning("Saved value of \"{0}\" is out of range ({1}, not at least 0): using 0", key, *text);
  } else {
    return *value;
  }
  return 0.0;
}

std::string ReadTime(std::string_view key, std::string_view fallback) {
  std::optional<std::string> text = ReadStoredText(key, fallback);
  if (!text) return std::string(fallback);
  // An absent key's fallback is parsed here too, so it should itself be a valid time. A good text
  // is returned exactly as saved, not reformatted.
  if (Helper::TryParseUtcTime(*text)) return std::move(*text);
  WarnUnreadable(key, engine::Format("\"{0}\"", *text), fallback);
  return std::string(fallback);
}

}  // namespace SavedValue
