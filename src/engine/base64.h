#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/crypto_bytes.h"

namespace engine {

// A text that is not canonical padded Base64.
struct Base64Error : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Reads standard padded Base64. Anything else (a length that is not a multiple of 4, a character
// outside the alphabet, blanks or line breaks, misplaced padding, non-zero bits under the padding)
// throws Base64Error naming the fault, so that a damaged text is never half-read.
Bytes Base64Decode(std::string_view text);

}  // namespace engine
