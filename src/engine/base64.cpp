/*
 * Converts bytes to padded Base64 text and back by way of 24-bit groups, each holding three bytes
 * or four 6-bit values. One alphabet string serves both directions: the encoder indexes it, and
 * the decoder looks characters up in an inverse table built from it at compile time. Decoding
 * checks length and padding position first, then characters and leftover bits group by group, and
 * any fault throws before a result is returned.
 */
#include "engine/base64.h"

#include <array>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Cannot clash with a real entry, since those stop at 63.
constexpr std::uint8_t kNotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return table;
}
constexpr std::array<std::uint8_t, 256> kDecodeTable = MakeDecodeTable();

std::uint32_t SextetAt(std::string_view text, std::size_t position) {
  const std::uint8_t value = kDecodeTable[static_cast<unsigned char>(text[position])];
  if (value == kNotInAlphabet) {
    throw Base64Error("Base64: character " + std::to_string(static_cast<unsigned char>(text[position])) +
                      " at offset " + std::to_string(position) + " is not in the alphabet");
  }
  return value;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    text.push_back(kAlphabet[group >> 18 & 0x3F]);
    text.push_back(kAlphabet[group >> 12 & 0x3F]);
    text.push_back(kAlphabet[group >> 6 & 0x3F]);
    text.push_back(kAlphabet[group & 0x3F]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero bits: the single byte 0x4D splits into 19 and 16, giving "TQ==".
    std::uint32_t group = std::uint32_t{bytes[i]} << 16;
    if (rest == 2) group |= std::uint32_t{bytes[i + 1]} << 8;
    text.push_back(kAlphabet[group >> 18 & 0x3F]);
    text.push_back(kAlphabet[group >> 12 & 0x3F]);
    text.push_back(rest == 2 ? kAlphabet[group >> 6 & 0x3F] : '=');
    text.push_back('=');
  }
  return text;
}

Bytes Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    throw Base64Error("Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
  }
  // At most two "=" count as padding, so "====" leaves "==" in the data part and is refused below.
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const std::size_t dataLength = text.size() - padding;
  if (text.substr(0, dataLength).find('=') != std::string_view::npos) {
    throw Base64Error("Base64: padding before the end");
  }
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const std::size_t sextets = last ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) group = group << 6 | (k < sextets ? SextetAt(text, i + k) : 0);
    const std::size_t count = sextets - 1;  // 4 sextets carry 3 bytes, 3 carry 2, 2 carry 1
    // The mask covers the bytes that padding leaves out. "TR==" sets bit 0x1000 there and is
    // refused; otherwise it would decode to the same byte as "TQ==". A full group has a mask of 0.
    const std::uint32_t unusedBits = group & ((1u << (8 * (3 - count))) - 1);
    if (unusedBits != 0) throw Base64Error("Base64: non-zero bits under the padding");
    for (std::size_t k = 0; k < count; ++k) bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * k)));
  }
  return bytes;
}

}  // namespace engine
