#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The store could not be opened, read or written; the text names the file or key and the reason.
class PreferencesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value found in the store that no Set call writes (SQL NULL, a blob, an integer beyond int), as a
// damaged or hand-edited file may hold; description says which ("NULL", "a blob of 3 bytes").
struct ForeignValue {
  std::string description;
};

// A stored value keeps the kind it was written with; a foreign value is only ever read.
using PreferenceValue = std::variant<int, float, std::string, ForeignValue>;

// A value on its way into the store. The text is only lent for the call, so that a write copies
// nothing unless the store has to keep it (the balances are written every second).
using PreferenceWrite = std::variant<int, float, std::string_view>;

// The value a write leaves in the store, owning its text.
PreferenceValue StoredValue(PreferenceWrite write);

// Saved player state: int, float and string values by key. Every write is committed before the
// call returns, or, while another program holds the store for longer than it waits, kept in memory
// (reads see it at once) and committed by a later RetryPendingWrites; any other refused write is
// logged and thrown as PreferencesError, never dropped.
//
// A key read as another kind than it was written: an int read as float converts (7 -> 7.0f);
// every other pairing (float as int, text as a number, a number as text) gives the default, so a
// value is never silently truncated or reparsed.
class Preferences {
 public:
  virtual ~Preferences() = default;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int value) { Store(key, value); }
  // Throws PreferencesError for NaN, which the SQLite store could not keep.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value) { Store(key, value); }

  // The key's value with its kind, or nullopt when absent: for readers that tell a value of the
  // wrong kind from a missing one.
  std::optional<PreferenceValue> GetValue(std::string_view key) const { return Load(key); }
  // True when the key holds a value of any kind.
  bool HasKey(std::string_view key) const { return Load(key).has_value(); }
  // Removes the key; nothing happens when it is absent.
  void DeleteKey(std::string_view key) { Erase(key); }
  // Removes every key.
  void DeleteAll() { EraseAll(); }

  // Commits the writes kept in memory while the store was held by another program, when their next
  // try is due (tries back off while it stays held); cheap when there are none. Call it often, say
  // once a frame.
  void RetryPendingWrites() { Retry(); }
  // Writes kept in memory, not yet committed.
  std::size_t PendingWrites() const { return Pending(); }

 private:
  virtual std::optional<PreferenceValue> Load(std::string_view key) const = 0;
  virtual void Store(std::string_view key, PreferenceWrite value) = 0;
  virtual void Erase(std::string_view key) = 0;
  virtual void EraseAll() = 0;
  virtual void Retry() {}
  virtual std::size_t Pending() const { return 0; }
};

}  // namespace engine
