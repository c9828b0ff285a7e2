#include "engine/crypto_envelope.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base64.h"
#include "engine/crypto.h"

namespace engine {
namespace {

constexpr std::string_view kPhrase = "correct-horse-battery-staple-32c";  // 32 ASCII characters
constexpr std::string_view kRecord = R"({"deviceId":"abc","deviceName":"Pilot é"})";
const Bytes kSalt = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f, 0x60, 0x71};

// Made once with: printf '%s' "$record" | openssl enc -aes-256-cbc -md md5 -a -A -S 0a1b2c3d4e5f6071
// -pass pass:"$phrase" (which leaves out the header when -S is given), then prefixed with
// "Salted__" and the salt.
constexpr std::string_view kOpenSslEnvelope =
    "U2FsdGVkX18KGyw9Tl9gcYVA1f5ofuFjKkCvPrc7FYS0oDKmt842yIP5SsUBKcIh1NiXetbdnEhhhZ6w2G8iMw==";

TEST(Envelope, DerivesTheSameKeyAndIvAsOpenSsl) {
  const EnvelopeKey derived = DeriveKeyAndIv(kPhrase, kSalt);
  EXPECT_EQ(ToHex(derived.key), "4e9241c25d622b5ec3d10123ee9244f7f0383b9d89e0beb8b9b9cf7f6c85d69a");
  EXPECT_EQ(ToHex(derived.iv), "3ecc63f0efb692dcee2198a0ac40e520");
}

TEST(Envelope, WithAGivenSaltIsExactlyWhatOpenSslWrites) {
  EXPECT_EQ(EncryptStringWithSalt(kRecord, kPhrase, kSalt), kOpenSslEnvelope);
  EXPECT_EQ(DecryptString(kOpenSslEnvelope, kPhrase), kRecord);
}

TEST(Envelope, HasTheHeaderAFreshNonZeroSaltAndTheExpectedSize) {
  const std::string plain(32, 'a');  // one full block of padding follows 32 bytes
  const std::string first = EncryptString(plain, kPhrase);
  const std::string second = EncryptString(plain, kPhrase);
  EXPECT_EQ(first.size(), 88u);
  const Bytes bytes = Base64Decode(first);
  ASSERT_EQ(bytes.size(), 64u);
  EXPECT_EQ(TextOf(std::span(bytes).first(8)), "Salted__");
  for (std::size_t i = 8; i < 16; ++i) EXPECT_NE(bytes[i], 0) << "salt byte " << i - 8;
  EXPECT_NE(first, second) << "each envelope draws its own salt";
  EXPECT_EQ(DecryptString(first, kPhrase), plain);
  EXPECT_EQ(DecryptString(second, kPhrase), plain);
}

TEST(Envelope, EmptyTextHasNoEnvelope) {
  EXPECT_EQ(EncryptString("", kPhrase), "");
  EXPECT_EQ(DecryptString("", kPhrase), "");
}

TEST(Envelope, RejectsAWrongPhraseAndDamagedEnvelopes) {
  // With this salt the wrong phrase's padding check fails (a random key passes it 1 time in 256).
  EXPECT_THROW(DecryptString(kOpenSslEnvelope, "wrong-horse-battery-staple-32cha"), CryptoError);
  EXPECT_THROW(DecryptString("not base64!", kPhrase), Base64Error);
  EXPECT_THROW(DecryptString(Base64Encode(BytesOf("Salted__1234")), kPhrase), CryptoError);
  EXPECT_THROW(DecryptString(Base64Encode(BytesOf("Peppered12345678abcdefghijklmnop")), kPhrase), CryptoError);
  Bytes truncated = Base64Decode(kOpenSslEnvelope);
  truncated.pop_back();
  EXPECT_THROW(DecryptString(Base64Encode(truncated), kPhrase), CryptoError);
  EXPECT_THROW(EncryptStringWithSalt(kRecord, kPhrase, Bytes(4, 1)), std::invalid_argument);
}

// Runs a shell command and returns its standard output, or nothing when it failed.
std::optional<std::string> RunCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  char buffer[256];
  for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

bool OpenSslOnPath() { return std::system("command -v openssl >/dev/null 2>&1") == 0; }

const std::string kOpenSslOptions =
    " -aes-256-cbc -md md5 -a -A -pass pass:" + std::string(kPhrase) + " 2>/dev/null";

TEST(EnvelopeWithOpenSsl, TheCommandLineReadsOurEnvelopeByteForByte) {
  if (!OpenSslOnPath()) GTEST_SKIP() << "openssl is not on PATH";
  const std::string envelope = EncryptString(kRecord, kPhrase);
  const auto plain = RunCommand("printf '%s' '" + envelope + "' | openssl enc -d" + kOpenSslOptions);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(*plain, kRecord);
}

TEST(EnvelopeWithOpenSsl, WeReadWhatTheCommandLineWrites) {
  if (!OpenSslOnPath()) GTEST_SKIP() << "openssl is not on PATH";
  // The record holds no single quote, so it can sit inside one on the shell line.
  const auto envelope = RunCommand("printf '%s' '" + std::string(kRecord) + "' | openssl enc" + kOpenSslOptions);
  ASSERT_TRUE(envelope.has_value());
  EXPECT_EQ(DecryptString(*envelope, kPhrase), kRecord);
}

}  // namespace
}  // namespace engine
