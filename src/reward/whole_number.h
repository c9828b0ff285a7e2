#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// The whole number a text of decimal digits (with an optional leading "-") reads as; nothing for any
// other text, blanks and fractions included. The reward account reads its balances and mission goals
// with it, as the backend sends them as text.
inline std::optional<std::int64_t> ReadWholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}
