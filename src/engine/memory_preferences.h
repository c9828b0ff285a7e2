#pragma once

#include <map>
#include <string>

#include "engine/preferences.h"

namespace engine {

// Preferences kept in memory, for tests: counts writes and can be told to refuse them.
class MemoryPreferences final : public Preferences {
 public:
  // Successful writes so far (sets and deletes), to check that a save was skipped.
  int WriteCount() const { return writeCount_; }
  // While true, every write fails as a full or locked store would.
  void SetRefuseWrites(bool refuse) { refuseWrites_ = refuse; }

 private:
  std::optional<PreferenceValue> Load(std::string_view key) const override;
  void Store(std::string_view key, PreferenceWrite value) override;
  void Erase(std::string_view key) override;
  void EraseAll() override;
  void AdmitWrite(std::string_view key);

  std::map<std::string, PreferenceValue, std::less<>> values_;
  int writeCount_ = 0;
  bool refuseWrites_ = false;
};

}  // namespace engine
