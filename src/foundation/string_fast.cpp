#include "foundation/string_fast.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "foundation/rounding.h"

namespace {

constexpr int IntReserve = 16;
constexpr int DoubleReserve = 64;
// Decimals stop being added once the scaled mantissa reaches this, so big mantissas stay short.
constexpr double DecimalScaleLimit = 1000000.0;
// Whole numbers below this are written through integer digits, several times cheaper than the fixed
// text of a double. Scaling for decimals stops at DecimalScaleLimit, so larger ones have no fraction.
constexpr double IntegerDigitsLimit = 9.0e18;
// The fixed text of the largest double (309 digits) and its sign, with room to spare.
constexpr int FixedTextMax = 320;

constexpr std::array<std::uint64_t, 19> PowersOfTen = [] {
  std::array<std::uint64_t, 19> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// Decimal digits of whole (0 has one), without dividing: the bit width gives the count or one less.
int DigitCount(std::uint64_t whole) {
  constexpr int log10Of2Times4096 = 1233;
  const int guess = (static_cast<int>(std::bit_width(whole | 1)) * log10Of2Times4096) >> 12;
  return guess + (whole >= PowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the two digits of pair (below 100) just before end.
char* WritePairBefore(std::uint32_t pair, char* end) {
  end -= 2;
  std::memcpy(end, DigitPairs + 2 * pair, 2);
  return end;
}

// Writes the decimal digits of whole so that they end just before end; returns where they begin.
char* WriteDigitsBefore(std::uint64_t whole, char* end) {
  while (whole >= 100) {
    end = WritePairBefore(static_cast<std::uint32_t>(whole % 100), end);
    whole /= 100;
  }
  if (whole >= 10) return WritePairBefore(static_cast<std::uint32_t>(whole), end);
  *--end = static_cast<char>('0' + whole);
  return end;
}

// The eight decimal digits of value (below 10^8, with leading zeros), one character per byte, the first
// digit in the lowest byte: stored as it is, the word reads as the text on a little-endian processor.
// Each half of four digits is split into two pairs, and each pair into two digits, by multiplications
// that stay inside their lanes of the word.
std::uint64_t EightDigits(std::uint32_t value) {
  std::uint64_t lanes = (value / 10000) | (static_cast<std::uint64_t>(value % 10000) << 32);
  const std::uint64_t hundreds = ((lanes * 10486) >> 20) & 0x0000007F0000007FULL;  // lane / 100
  lanes = ((lanes - hundreds * 100) << 16) | hundreds;
  const std::uint64_t tens = ((lanes * 103) >> 10) & 0x000F000F000F000FULL;  // lane / 10
  lanes = ((lanes - tens * 10) << 8) | tens;
  return lanes + 0x3030303030303030ULL;  // '0' in every byte
}

// Digits and scales that the eight-digit word can write.
constexpr std::uint64_t EightDigitsLimit = 100000000;
constexpr int EightDigitsScaleMax = 7;

// How the digits of a whole number, of which the last `scaled` are decimals, are written: trailing zeros
// of the fraction are dropped, and the point with them when none is left; an empty integer part is
// written "0", so the fraction may start with zeros. A negative number starts with "-".
struct ScaledText {
  std::uint64_t digits;  // without the dropped zeros
  int scaled;            // decimals left
  int integerDigits;
  bool negative;
  int length;  // characters in all
};

ScaledText Layout(std::uint64_t digits, int scaled, bool negative) {
  while (scaled > 0 && digits % 10 == 0) {
    digits /= 10;
    --scaled;
  }
  const int integerDigits = std::max(DigitCount(digits) - scaled, 1);
  const int length = (negative ? 1 : 0) + integerDigits + (scaled > 0 ? 1 + scaled : 0);
  return {digits, scaled, integerDigits, negative, length};
}

// Writes text at `at`, one digit or pair at a time from the last digit backwards.
void WriteBackwards(ScaledText text, char* at) {
  if (text.negative) *at++ = '-';
  char* const integerEnd = at + text.integerDigits;
  std::uint64_t digits = text.digits;
  if (text.scaled > 0) {
    for (char* place = integerEnd + 1 + text.scaled; place > integerEnd + 1;) {
      *--place = static_cast<char>('0' + digits % 10);
      digits /= 10;
    }
    *integerEnd = '.';
  }
  WriteDigitsBefore(digits, integerEnd);
}

// Writes text at `at`, which has room for text.length characters and, for the usual mantissa (at most
// 8 digits, at most 7 decimals), for 16 more: that one is written in two word stores, each a few
// characters past its part, which the next store or the next append overwrites.
void Write(ScaledText text, char* at) {
  if (std::endian::native != std::endian::little || text.digits >= EightDigitsLimit ||
      text.scaled > EightDigitsScaleMax) {
    WriteBackwards(text, at);
    return;
  }
  if (text.negative) *at++ = '-';
  const std::uint64_t eight = EightDigits(static_cast<std::uint32_t>(text.digits));
  const std::uint64_t integerPart = eight >> (8 * (8 - text.scaled - text.integerDigits));
  std::memcpy(at, &integerPart, sizeof integerPart);
  if (text.scaled > 0) {
    const std::uint64_t fraction = ((eight >> (8 * (8 - text.scaled))) << 8) | '.';
    std::memcpy(at + text.integerDigits, &fraction, sizeof fraction);
  }
}

}  // namespace

StringFast::StringFast(int initialCapacity)
    : m_buffer(std::make_unique<char[]>(static_cast<std::size_t>(std::max(initialCapacity, 0)))),
      m_charsCapacity(std::max(initialCapacity, 0)) {}

StringFast& StringFast::Append(int value) {
  Reserve(IntReserve);
  char* const at = m_buffer.get() + m_bufferPos;
  m_bufferPos = static_cast<int>(std::to_chars(at, at + IntReserve, value).ptr - m_buffer.get());
  m_isStringGenerated = false;
  return *this;
}

StringFast& StringFast::Append(double value) { return Append(value, 0); }

void StringFast::Grow(int needed) {
  const int capacity = std::max(m_charsCapacity + needed, 2 * m_charsCapacity);
  auto grown = std::make_unique<char[]>(static_cast<std::size_t>(capacity));
  std::memcpy(grown.get(), m_buffer.get(), static_cast<std::size_t>(m_bufferPos));
  m_buffer = std::move(grown);
  m_charsCapacity = capacity;
}

StringFast& StringFast::Append(double value, int decimals) {
  Reserve(DoubleReserve);
  if (value == 0.0) {
    Put("0");
    return *this;
  }
  const bool negative = value < 0.0;
  if (negative) value = -value;
  int scaled = 0;
  while (scaled < decimals && value < DecimalScaleLimit) {
    value *= 10.0;
    ++scaled;
  }
  const double whole = RoundHalfToEven(value);
  if (!(whole < IntegerDigitsLimit)) [[unlikely]] {
    PutFixed(whole, negative);
    return *this;
  }
  const ScaledText text = Layout(static_cast<std::uint64_t>(whole), scaled, negative);
  // DoubleReserve is there already; only many decimals of a tiny value need more.
  if (text.length > DoubleReserve) [[unlikely]] Reserve(text.length);
  Write(text, m_buffer.get() + m_bufferPos);
  m_bufferPos += text.length;
  m_isStringGenerated = false;
  return *this;
}

void StringFast::PutFixed(double whole, bool negative) {
  // Never scaled (scaling stops at DecimalScaleLimit), so no fraction.
  char text[FixedTextMax] = {'-'};
  const char* const end = std::to_chars(text + 1, text + FixedTextMax, whole, std::chars_format::fixed, 0).ptr;
  const char* const begin = negative ? text : text + 1;
  Put({begin, static_cast<std::size_t>(end - begin)});
}
