/*
 * Converts a text to a Base64 envelope and back. Both directions derive the same key and IV from
 * pass phrase and salt, so the salt travels unencrypted behind the magic and the reader needs just
 * the pass phrase. Writing goes from derivation through the cipher to joining and Base64; reading
 * undoes these steps once the header has been checked.
 */
#include "engine/crypto_envelope.h"

#include <stdexcept>

#include "engine/base64.h"
#include "engine/crypto.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "Salted__";

}  // namespace

EnvelopeKey DeriveKeyAndIv(std::string_view passPhrase, std::span<const std::uint8_t> salt) {
  const Bytes phraseAndSalt = [&] {
    Bytes bytes = BytesOf(passPhrase);
    bytes.insert(bytes.end(), salt.begin(), salt.end());
    return bytes;
  }();
  Bytes gathered;
  Bytes previous;
  // Each MD5 round adds 16 bytes, so the 48 needed take exactly three rounds. previous is still
  // empty in the first, which therefore hashes the phrase and salt alone.
  while (gathered.size() < kAes256KeySize + kAesBlockSize) {
    Bytes input = previous;
    input.insert(input.end(), phraseAndSalt.begin(), phraseAndSalt.end());
    previous = Md5(input);
    gathered.insert(gathered.end(), previous.begin(), previous.end());
  }
  const auto ivBegin = gathered.begin() + static_cast<std::ptrdiff_t>(kAes256KeySize);
  return EnvelopeKey{.key = Bytes(gathered.begin(), ivBegin),
                     .iv = Bytes(ivBegin, ivBegin + static_cast<std::ptrdiff_t>(kAesBlockSize))};
}

std::string EncryptString(std::string_view plainText, std::string_view passPhrase) {
  if (plainText.empty()) return {};
  return EncryptStringWithSalt(plainText, passPhrase, NonZeroRandomBytes(kEnvelopeSaltSize));
}

std::string EncryptStringWithSalt(std::string_view plainText, std::string_view passPhrase,
                                  std::span<const std::uint8_t> salt) {
  // Tested before the salt, so an empty text returns empty even with a salt of the wrong size.
  if (plainText.empty()) return {};
  if (salt.size() != kEnvelopeSaltSize) {
    throw std::invalid_argument("salt: " + std::to_string(salt.size()) + " bytes, the envelope needs 8");
  }
  const EnvelopeKey derived = DeriveKeyAndIv(passPhrase, salt);
  const Bytes cipher = Aes256CbcEncrypt(BytesOf(plainText), derived.key, derived.iv);
  Bytes envelope = BytesOf(kMagic);
  envelope.insert(envelope.end(), salt.begin(), salt.end());
  envelope.insert(envelope.end(), cipher.begin(), cipher.end());
  return Base64Encode(envelope);
}

std::string DecryptString(std::string_view envelope, std::string_view passPhrase) {
  if (envelope.empty()) return {};
  const Bytes bytes = Base64Decode(envelope);
  const std::size_t headerSize = kMagic.size() + kEnvelopeSaltSize;
  // The size must be tested first, because first(8) on a shorter span is undefined. Exactly 16
  // bytes pass and leave an empty ciphertext for Aes256CbcDecrypt to reject.
  if (bytes.size() < headerSize || TextOf(std::span(bytes).first(kMagic.size())) != kMagic) {
    throw CryptoError("envelope: no \"Salted__\" header");
  }
  const auto salt = std::span(bytes).subspan(kMagic.size(), kEnvelopeSaltSize);
  const EnvelopeKey derived = DeriveKeyAndIv(passPhrase, salt);
  return TextOf(Aes256CbcDecrypt(std::span(bytes).subspan(headerSize), derived.key, derived.iv));
}

}  // namespace engine
