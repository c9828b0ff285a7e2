#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

// Reads of saved keys that believe a value only when it has the kind and lies in the range its table
// allows: a save can be hand-edited, damaged or written by a newer build. A value that is absent
// gives the default quietly; one of another kind (text, a real, NULL or a blob where a whole number
// belongs), out of its range or not parseable gives the default with one warning line naming the key.
namespace SavedValue {

// The store every saved key lives in: the running engine's preferences (engine/preferences.h).
engine::Preferences& Store();

// Inclusive bounds of a whole-number key, and one more value it may hold outside them (an empty
// board slot's -1).
struct Range {
  int lowest = INT_MIN;
  int highest = INT_MAX;
  std::optional<int> also = std::nullopt;

  bool Holds(int value) const { return (value >= lowest && value <= highest) || value == also; }
};

// A count that cannot go below zero (diamonds, buy counts, seconds of a boost).
inline constexpr Range Counter{0, INT_MAX};
// A 0/1 flag.
inline constexpr Range Flag{0, 1};

// A whole number within range; fallback otherwise.
int ReadInt(std::string_view key, int fallback, const Range& range);
// A flag read on every access: a bad value is also replaced in the store by the fallback, so that it
// is reported once rather than at every read.
bool ReadFlagRepairing(std::string_view key, bool fallback);
// A text; fallback when absent or of another kind.
std::string ReadText(std::string_view key, std::string_view fallback);
// A mantissa saved as a decimal text: finite and not negative; 0 otherwise.
double ReadAmount(std::string_view key);
// A UTC time or date text (utc_time.h) the clock can count from now; fallback otherwise.
std::string ReadTime(std::string_view key, std::string_view fallback);

}  // namespace SavedValue
