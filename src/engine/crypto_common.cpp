// The parts of the crypto facility that do not depend on its backend.
#include "engine/crypto.h"
#include "engine/crypto_arguments.h"

#include <string>

namespace engine {

void CheckAes256CbcArguments(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
  if (key.size() != kAes256KeySize) {
    throw std::invalid_argument("key: " + std::to_string(key.size()) + " bytes, AES-256 needs 32");
  }
  if (iv.size() != kAesBlockSize) {
    throw std::invalid_argument("iv: " + std::to_string(iv.size()) + " bytes, CBC needs 16");
  }
}

Bytes NonZeroRandomBytes(std::size_t count) {
  Bytes bytes = SecureRandomBytes(count);
  for (std::uint8_t& byte : bytes) {
    while (byte == 0) byte = SecureRandomBytes(1)[0];
  }
  return bytes;
}

}  // namespace engine
