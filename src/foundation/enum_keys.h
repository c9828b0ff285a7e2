#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

// Keyed enumerations keep their key strings in an array in enum order: the key of value v is entry v.
// The keys are stored in preferences, event keys and data tables, so they never change once shipped.

// The key of id. Only values of the enumeration have keys; anything else asserts, and gives "" when
// asserts are off.
template <typename Id, std::size_t Count>
constexpr std::string_view KeyOfId(const std::array<std::string_view, Count>& keys, Id id) {
  const auto index = static_cast<std::size_t>(id);
  assert(index < Count && "only values of the enumeration have keys");
  return index < Count ? keys[index] : std::string_view{};
}

// The first value whose key equals key exactly (letter case counts), or fallback when none does.
template <typename Id, std::size_t Count>
constexpr Id IdOfKey(const std::array<std::string_view, Count>& keys, std::string_view key, Id fallback) {
  for (std::size_t index = 0; index < Count; ++index) {
    if (keys[index] == key) return static_cast<Id>(index);
  }
  return fallback;
}
