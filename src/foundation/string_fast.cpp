#include "foundation/string_fast.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "foundation/rounding.h"

namespace {

constexpr int IntReserve = 16;
constexpr int DoubleReserve = 64;
// Decimals stop being added once the scaled mantissa reaches this, so big mantissas stay short.
constexpr double DecimalScaleLimit = 1000000.0;
// The longest fixed text of a double (about 309 digits) with room to spare.
constexpr int DigitsOfDoubleMax = 400;

// The decimal digits of a whole number held in a double (or "inf" / "nan").
std::string_view WholeDigits(double whole, char (&digits)[DigitsOfDoubleMax]) {
  // Most texts are of mantissas below a few million: integer digits are several times cheaper.
  constexpr double integerLimit = 9.0e18;
  const auto written = whole < integerLimit
                           ? std::to_chars(digits, digits + DigitsOfDoubleMax, static_cast<std::uint64_t>(whole))
                           : std::to_chars(digits, digits + DigitsOfDoubleMax, whole, std::chars_format::fixed, 0);
  return {digits, static_cast<std::size_t>(written.ptr - digits)};
}

}  // namespace

StringFast::StringFast(int initialCapacity)
    : m_buffer(std::make_unique<char[]>(static_cast<std::size_t>(std::max(initialCapacity, 0)))),
      m_charsCapacity(std::max(initialCapacity, 0)) {}

StringFast& StringFast::Clear() {
  m_bufferPos = 0;
  m_isStringGenerated = false;
  return *this;
}

StringFast& StringFast::Append(std::string_view text) {
  Put(text);
  return *this;
}

StringFast& StringFast::Append(int value) {
  Reserve(IntReserve);
  char digits[IntReserve];
  const auto written = std::to_chars(digits, digits + IntReserve, value);
  Put({digits, static_cast<std::size_t>(written.ptr - digits)});
  return *this;
}

StringFast& StringFast::Append(double value) { return Append(value, 0); }

StringFast& StringFast::Append(double value, int decimals) {
  Reserve(DoubleReserve);
  PutDecimal(value, decimals);
  return *this;
}

const std::string& StringFast::ToString() {
  if (!m_isStringGenerated) {
    m_stringGenerated.assign(m_buffer.get(), static_cast<std::size_t>(m_bufferPos));
    m_isStringGenerated = true;
  }
  return m_stringGenerated;
}

void StringFast::Reserve(int needed) {
  if (m_bufferPos + needed <= m_charsCapacity) return;
  const int capacity = std::max(m_charsCapacity + needed, 2 * m_charsCapacity);
  auto grown = std::make_unique<char[]>(static_cast<std::size_t>(capacity));
  std::memcpy(grown.get(), m_buffer.get(), static_cast<std::size_t>(m_bufferPos));
  m_buffer = std::move(grown);
  m_charsCapacity = capacity;
}

void StringFast::Put(std::string_view text) {
  const int length = static_cast<int>(text.size());
  Reserve(length);
  std::memcpy(m_buffer.get() + m_bufferPos, text.data(), text.size());
  m_bufferPos += length;
  m_isStringGenerated = false;
}

void StringFast::PutDecimal(double value, int decimals) {
  m_isStringGenerated = false;
  if (value == 0.0) {
    Put("0");
    return;
  }
  if (value < 0.0) {
    Put("-");
    value = -value;
  }
  int scaled = 0;
  while (scaled < decimals && value < DecimalScaleLimit) {
    value *= 10.0;
    ++scaled;
  }
  char digits[DigitsOfDoubleMax];
  const std::string_view all = WholeDigits(RoundHalfToEven(value), digits);

  // The last `scaled` digits are the fraction; fewer digits than that means leading zeros after the point.
  const int count = static_cast<int>(all.size());
  const int integerDigits = count - scaled;
  Put(integerDigits > 0 ? all.substr(0, static_cast<std::size_t>(integerDigits)) : std::string_view("0"));
  std::string_view fraction = all.substr(static_cast<std::size_t>(std::max(integerDigits, 0)));
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  if (fraction.empty()) return;
  Put(".");
  for (int zero = 0; zero < scaled - count; ++zero) Put("0");
  Put(fraction);
}
