#pragma once

#include <cstdint>
#include <cstring>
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
  StringFast& Clear() {
    m_bufferPos = 0;
    m_isStringGenerated = false;
    return *this;
  }
  StringFast& Append(std::string_view text) {
    Put(text);
    return *this;
  }
  // Writes the digits of value, unrounded.
  StringFast& Append(int value);
  // Writes value rounded to an integer (floats come here too): 2.5 gives "2", 999999.6 "1000000".
  StringFast& Append(double value);
  // Writes value with at most decimals decimals: 12.5 gives "12.5", 0.001 with 2 gives "0".
  // Mantissas of 100000 and more keep fewer decimals, of 1000000 and more none.
  StringFast& Append(double value, int decimals);

  // The text built so far. The reference stays valid, and its characters unchanged, until the next
  // Clear or Append on this builder; copy it to keep it longer.
  const std::string& ToString() {
    if (!m_isStringGenerated) {
      // Resized only when the length changed (a HUD text mostly keeps its length), then overwritten.
      const auto length = static_cast<std::size_t>(m_bufferPos);
      if (m_stringGenerated.size() != length) m_stringGenerated.resize(length);
      CopyShort(m_stringGenerated.data(), m_buffer.get(), length);
      m_isStringGenerated = true;
    }
    return m_stringGenerated;
  }

  int Length() const { return m_bufferPos; }
  // Characters the buffer holds before it has to grow.
  int Capacity() const { return m_charsCapacity; }

 private:
  // Makes room for `needed` more characters: the capacity grows to max(capacity + needed, 2 × capacity).
  void Reserve(int needed) {
    if (m_bufferPos + needed > m_charsCapacity) [[unlikely]] Grow(needed);
  }
  void Grow(int needed);
  // The fixed text of a whole double too big for integer digits, or of an infinity or NaN.
  void PutFixed(double whole, bool negative);
  void Put(std::string_view text) {
    const int length = static_cast<int>(text.size());
    Reserve(length);
    CopyShort(m_buffer.get() + m_bufferPos, text.data(), text.size());
    m_bufferPos += length;
    m_isStringGenerated = false;
  }

  // Copies count characters. Texts here are a few characters long, and for those a call of std::memcpy
  // costs more than the copy: two overlapping fixed-size copies cover every length from the word size
  // to twice that without a call or a loop.
  static void CopyShort(char* to, const char* from, std::size_t count) {
    const auto overlapping = [&](auto word) {
      constexpr std::size_t size = sizeof(word);
      auto last = word;
      std::memcpy(&word, from, size);
      std::memcpy(&last, from + count - size, size);
      std::memcpy(to, &word, size);
      std::memcpy(to + count - size, &last, size);
    };
    if (count > 16) {
      std::memcpy(to, from, count);
    } else if (count >= 8) {
      overlapping(std::uint64_t{});
    } else if (count >= 4) {
      overlapping(std::uint32_t{});
    } else if (count > 0) {
      to[0] = from[0];
      to[count / 2] = from[count / 2];
      to[count - 1] = from[count - 1];
    }
  }

  std::string m_stringGenerated;
  bool m_isStringGenerated = false;
  std::unique_ptr<char[]> m_buffer;
  int m_bufferPos = 0;
  int m_charsCapacity = 0;
};
