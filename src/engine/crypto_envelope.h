#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto_bytes.h"

namespace engine {

// The salted pass-phrase envelope that `openssl enc -aes-256-cbc -md md5 -a -A` writes and reads:
// Base64 of "Salted__" + 8 salt bytes + AES-256-CBC ciphertext, with key and IV derived from the
// pass phrase and salt by EVP_BytesToKey (MD5, one iteration). The format is fixed by its readers;
// it hides a text from onlookers but does not authenticate it, and its key derivation is fast, so
// the pass phrase must be long and random.

inline constexpr std::size_t kEnvelopeSaltSize = 8;  // bytes

struct EnvelopeKey {
  Bytes key;  // 32 bytes
  Bytes iv;   // 16 bytes
};

// EVP_BytesToKey with MD5 and one iteration: D1 = MD5(P + salt), Dn = MD5(Dn-1 + P + salt) until
// 48 bytes are gathered; the key is bytes 0-31, the IV bytes 32-47. P is the pass phrase's bytes.
EnvelopeKey DeriveKeyAndIv(std::string_view passPhrase, std::span<const std::uint8_t> salt);

// The envelope of plainText (its UTF-8 bytes) under passPhrase with 8 fresh non-zero secure
// random salt bytes. An empty plainText gives an empty text and no envelope.
std::string EncryptString(std::string_view plainText, std::string_view passPhrase);

// EncryptString with a given 8-byte salt, for reproducible envelopes in tests and tools.
std::string EncryptStringWithSalt(std::string_view plainText, std::string_view passPhrase,
                                  std::span<const std::uint8_t> salt);

// Reads an envelope back (an empty text gives an empty text). Throws Base64Error for bad Base64
// and CryptoError for a missing "Salted__" header, a truncated body, or a wrong pass phrase.
std::string DecryptString(std::string_view envelope, std::string_view passPhrase);

}  // namespace engine
