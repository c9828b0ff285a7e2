#pragma once
// What both crypto backends check before they touch a cipher.

#include <cstdint>
#include <span>

namespace engine {

// Throws std::invalid_argument naming "key" or "iv" unless key is 32 bytes and iv 16.
void CheckAes256CbcArguments(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

}  // namespace engine
