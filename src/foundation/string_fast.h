#pragma once

#include <memory>
#include <string>
#include <string_view>

// A reusable text builder for texts made every frame (HUD balances, damage and coin texts, countdowns).
// Appends write into one growing character buffer; ToString hands out the same string object until the
// buffer changes, and refills it in place, so steady use allocates nothing.
//
// Number rules: a double is written as the nearest integer (exact halves to the even neighbour) with no
// grouping; with decimals it keeps at most that many, drops trailing zeros and the point when none is
// left. A negative number is "-" followed by the text of its absolute value.
class StringFast {
 public:
  // initialCapacity: characters reserved up front (the game uses 32).
  explicit StringFast(int initialCapacity);
  StringFast(const StringFast&) = delete;
  StringFast& operator=(const StringFast&) = delete;

  // Empties the text and keeps the buffer.
  StringFast& Clear();
  StringFast& Append(std::string_view text);
  // Writes the digits of value, unrounded.
  StringFast& Append(int value);
  // Writes value rounded to an integer (floats come here too): 2.5 gives "2", 999999.6 "1000000".
  StringFast& Append(double value);
  // Writes value with at most decimals decimals: 12.5 gives "12.5", 0.001 with 2 gives "0".
  // Mantissas of 100000 and more keep fewer decimals, of 1000000 and more none.
  StringFast& Append(double value, int decimals);

  // The text built so far. The reference stays valid, and its characters unchanged, until the next
  // Clear or Append on this builder; copy it to keep it longer.
  const std::string& ToString();

  int Length() const { return m_bufferPos; }
  // Characters the buffer holds before it has to grow.
  int Capacity() const { return m_charsCapacity; }

 private:
  // Makes room for `needed` more characters: the capacity grows to max(capacity + needed, 2 × capacity).
  void Reserve(int needed);
  void Put(std::string_view text);
  void PutDecimal(double value, int decimals);

  std::string m_stringGenerated;
  bool m_isStringGenerated = false;
  std::unique_ptr<char[]> m_buffer;
  int m_bufferPos = 0;
  int m_charsCapacity = 0;
};
