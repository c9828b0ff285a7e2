/*
 * Keeps preferences in a map; each set or delete passes AdmitWrite first, so a refused write
 * throws before the map or the count changes.
 */
#include "engine/memory_preferences.h"

#include "engine/log.h"

namespace engine {

std::optional<PreferenceValue> MemoryPreferences::Load(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryPreferences::AdmitWrite(std::string_view key) {
  if (refuseWrites_) {
    const std::string message = Format("cannot save preference '{0}' in memory: writes are refused", key);
    LogError(message);
    throw PreferencesError(message);
  }
  ++writeCount_;
}

void MemoryPreferences::Store(std::string_view key, PreferenceWrite value) {
  AdmitWrite(key);
  values_.insert_or_assign(std::string(key), StoredValue(value));
}

// Erasing an absent key still counts as a write.
void MemoryPreferences::Erase(std::string_view key) {
  AdmitWrite(key);
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

void MemoryPreferences::EraseAll() {
  // The star only fills the key's place in the refusal message.
  AdmitWrite("*");
  values_.clear();
}

}  // namespace engine
