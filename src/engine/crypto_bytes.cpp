/*
 * Writes bytes as hexadecimal text by looking up each half-byte, high half first, so 0xA5 becomes
 * a5.
 */
#include "engine/crypto_bytes.h"

namespace engine {

std::string ToHex(std::span<const std::uint8_t> bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0x0F]);
  }
  return hex;
}

}  // namespace engine
