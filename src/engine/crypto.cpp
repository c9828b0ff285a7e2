/*
 * Provides digests, AES-256-CBC and random bytes on top of OpenSSL. Both digests go through Digest
 * and both cipher directions through RunCipher, so the error handling and buffer sizing are each
 * written once. A failed library call becomes a CryptoError.
 */
#include "engine/crypto.h"
#include "engine/crypto_arguments.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

namespace engine {
namespace {

// Lets the unique_ptr free the context on every way out of RunCipher, the throws included.
struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

Bytes Digest(std::span<const std::uint8_t> bytes, const EVP_MD* algorithm) {
  Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)));
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, algorithm, nullptr) != 1) {
    throw CryptoError("digest failed");
  }
  digest.resize(length);
  return digest;
}

// EVP_CipherUpdate takes its length as an int and can write up to a block more than it was given,
// so the limit stays one block below INT_MAX.
int ChunkLength(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX - static_cast<int>(kAesBlockSize))) {
    throw std::invalid_argument("cipher input too large");
  }
  return static_cast<int>(size);
}

// One pass of the cipher in either direction; encrypt is 1 or 0 as EVP_CipherInit_ex wants.
Bytes RunCipher(std::span<const std::uint8_t> input, std::span<const std::uint8_t> key,
                std::span<const std::uint8_t> iv, int encrypt) {
  CheckAes256CbcArguments(key, iv);
  const CipherContext context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1) {
    throw CryptoError("AES-256-CBC could not be set up");
  }
  // Padding adds 1 to 16 bytes when encrypting, so one spare block is enough: 5 bytes become 16,
  // and 16 become 32.
  Bytes output(input.size() + kAesBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), ChunkLength(input.size())) != 1) {
    throw CryptoError("AES-256-CBC failed");
  }
  int finalWritten = 0;
  // Encrypting writes the padded last block here; decrypting checks and strips the padding, so bad
  // padding shows up only at this call. It must write after the bytes already produced.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
    throw CryptoError(encrypt ? "AES-256-CBC failed" : "AES-256-CBC: wrong key or damaged data (bad padding)");
  }
  // The buffer was sized for the largest result, so it is cut to what the two calls wrote.
  output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
  return output;
}

}  // namespace

Bytes Md5(std::span<const std::uint8_t> bytes) { return Digest(bytes, EVP_md5()); }

Bytes Sha256(std::span<const std::uint8_t> bytes) { return Digest(bytes, EVP_sha256()); }

Bytes Aes256CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv) {
  return RunCipher(plain, key, iv, 1);
}

Bytes Aes256CbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv) {
  // Even an empty plain text encrypts to one full block of padding, so an empty input cannot be a
  // ciphertext.
  if (cipher.empty() || cipher.size() % kAesBlockSize != 0) {
    throw CryptoError("AES-256-CBC: " + std::to_string(cipher.size()) + " bytes is not a whole number of blocks");
  }
  return RunCipher(cipher, key, iv, 0);
}

Bytes SecureRandomBytes(std::size_t count) {
  Bytes bytes(count);
  std::size_t filled = 0;
  while (filled < count) {
    // RAND_bytes takes its count as an int, so a larger request is filled in pieces. A failed
    // piece throws, and no partly filled buffer is returned.
    const int chunk = static_cast<int>(std::min<std::size_t>(count - filled, INT_MAX));
    if (RAND_bytes(bytes.data() + filled, chunk) != 1) throw CryptoError("the secure random source failed");
    filled += static_cast<std::size_t>(chunk);
  }
  return bytes;
}

}  // namespace engine
