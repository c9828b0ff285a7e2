#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/crypto_bytes.h"

namespace engine {

// A cipher operation that failed: bad padding, a wrong key, or the library refusing.
struct CryptoError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kAes256KeySize = 32;  // bytes
inline constexpr std::size_t kAesBlockSize = 16;   // bytes, also the CBC IV size

// MD5 digest (16 bytes). Only for formats that require it, never as a password hash.
Bytes Md5(std::span<const std::uint8_t> bytes);

// SHA-256 digest (32 bytes).
Bytes Sha256(std::span<const std::uint8_t> bytes);

// AES-256-CBC with PKCS#7 padding. key is 32 bytes, iv 16 bytes (std::invalid_argument naming
// "key" or "iv" otherwise). The ciphertext is 16 * (floor(n / 16) + 1) bytes for n plain bytes.
Bytes Aes256CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv);

// Inverse of Aes256CbcEncrypt. Throws CryptoError when the length is not whole blocks or the
// padding is wrong, which is how a wrong key usually shows (about 1 in 256 wrong keys slip through
// with garbage, so the caller still validates what it reads).
Bytes Aes256CbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv);

// count bytes from the operating system's cryptographically secure generator.
Bytes SecureRandomBytes(std::size_t count);

// count secure random bytes, each 1 to 255: zero bytes are drawn again, so every non-zero value
// stays equally likely.
Bytes NonZeroRandomBytes(std::size_t count);

}  // namespace engine
