#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Raw bytes as the crypto facility takes and returns them.
using Bytes = std::vector<std::uint8_t>;

// The bytes of a text as they are (a UTF-8 text gives its UTF-8 bytes).
inline Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The bytes as a text, byte for byte.
inline std::string TextOf(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

// Lower-case hexadecimal, two digits per byte, no separators.
std::string ToHex(std::span<const std::uint8_t> bytes);

}  // namespace engine
