// The crypto facility on nettle, for builds without OpenSSL (the browser's WebAssembly build). It
// keeps every promise of crypto.h, byte for byte: the same tests run against both backends.
#include "engine/crypto.h"
#include "engine/crypto_arguments.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>
#include <nettle/md5.h>
#include <nettle/sha2.h>
#include <sys/random.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

// nettle's CBC works in place on a copy of the IV, which it advances block by block.
Bytes IvCopy(std::span<const std::uint8_t> iv) { return Bytes(iv.begin(), iv.end()); }

}  // namespace

Bytes Md5(std::span<const std::uint8_t> bytes) {
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, bytes.size(), bytes.data());
  Bytes digest(MD5_DIGEST_SIZE);
  md5_digest(&context, digest.size(), digest.data());
  return digest;
}

Bytes Sha256(std::span<const std::uint8_t> bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), bytes.data());
  Bytes digest(SHA256_DIGEST_SIZE);
  sha256_digest(&context, digest.size(), digest.data());
  return digest;
}

Bytes Aes256CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv) {
  CheckAes256CbcArguments(key, iv);
  // PKCS#7: always 1 to 16 bytes of padding, each holding the padding's length.
  const std::size_t padding = kAesBlockSize - plain.size() % kAesBlockSize;
  Bytes output(plain.begin(), plain.end());
  output.insert(output.end(), padding, static_cast<std::uint8_t>(padding));
  aes256_ctx cipher;
  aes256_set_encrypt_key(&cipher, key.data());
  Bytes chain = IvCopy(iv);
  cbc_encrypt(&cipher, reinterpret_cast<nettle_cipher_func*>(aes256_encrypt), kAesBlockSize, chain.data(),
              output.size(), output.data(), output.data());
  return output;
}

Bytes Aes256CbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv) {
  if (cipher.empty() || cipher.size() % kAesBlockSize != 0) {
    throw CryptoError("AES-256-CBC: " + std::to_string(cipher.size()) + " bytes is not a whole number of blocks");
  }
  CheckAes256CbcArguments(key, iv);
  aes256_ctx context;
  aes256_set_decrypt_key(&context, key.data());
  Bytes chain = IvCopy(iv);
  Bytes output(cipher.size());
  cbc_decrypt(&context, reinterpret_cast<nettle_cipher_func*>(aes256_decrypt), kAesBlockSize, chain.data(),
              cipher.size(), output.data(), cipher.data());
  const std::uint8_t padding = output.back();
  const bool padded = padding >= 1 && padding <= kAesBlockSize &&
                      std::all_of(output.end() - padding, output.end(), [padding](std::uint8_t b) { return b == padding; });
  if (!padded) throw CryptoError("AES-256-CBC: wrong key or damaged data (bad padding)");
  output.resize(output.size() - padding);
  return output;
}

Bytes SecureRandomBytes(std::size_t count) {
  Bytes bytes(count);
  // getentropy gives at most 256 bytes a call; in the browser it is crypto.getRandomValues.
  constexpr std::size_t kMaxChunk = 256;
  for (std::size_t filled = 0; filled < count;) {
    const std::size_t chunk = std::min(count - filled, kMaxChunk);
    if (getentropy(bytes.data() + filled, chunk) != 0) throw CryptoError("the secure random source failed");
    filled += chunk;
  }
  return bytes;
}

}  // namespace engine
