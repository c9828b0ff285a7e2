/*
 * Typed reads and the NaN check that sit above the store's virtual Load and Store. Each getter
 * loads the value once and looks at which kind the variant holds; a missing key, a foreign value
 * or a kind that does not convert yields the caller's default.
 */
#include "engine/preferences.h"

#include <cmath>

#include "engine/log.h"

namespace engine {

PreferenceValue StoredValue(PreferenceWrite write) {
  if (const auto* text = std::get_if<std::string_view>(&write)) return std::string(*text);
  if (const auto* number = std::get_if<int>(&write)) return *number;
  return std::get<float>(write);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const std::optional<PreferenceValue> value = Load(key);
  if (value && std::holds_alternative<int>(*value)) return std::get<int>(*value);
  return defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const std::optional<PreferenceValue> value = Load(key);
  if (!value) return defaultValue;
  if (std::holds_alternative<float>(*value)) return std::get<float>(*value);
  // Ints beyond 2^24 may round here: 16777217 reads as 16777216.0f.
  if (std::holds_alternative<int>(*value)) return static_cast<float>(std::get<int>(*value));
  return defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  std::optional<PreferenceValue> value = Load(key);
  if (value && std::holds_alternative<std::string>(*value)) return std::move(std::get<std::string>(*value));
  return std::string(defaultValue);
}

void Preferences::SetFloat(std::string_view key, float value) {
  // Tested before Store, so a refused NaN leaves the key's earlier value alone; infinities pass.
  if (std::isnan(value)) {
    const std::string message = Format("cannot save preference '{0}': the value is not a number", key);
    LogError(message);
    throw PreferencesError(message);
  }
  Store(key, value);
}

}  // namespace engine
