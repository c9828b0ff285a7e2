/*
 * Checks digests, AES-256-CBC and the random source against fixed answers and expected properties.
 * The NIST key, IV, plaintext and ciphertext are built once by FromHex and shared by the cipher
 * tests. Encryption is pinned to the known vector first and decryption is then checked as its
 * inverse, so an error that cancels out in a round trip still shows up against the vector.
 */
#include "engine/crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace engine {
namespace {

// Takes two digits per byte, so "603d" gives 0x60, 0x3d. The bound i + 1 < size drops a lone last
// digit without an error.
Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

TEST(Digest, MatchesKnownVectors) {
  EXPECT_EQ(ToHex(Md5(BytesOf(""))), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(ToHex(Md5(BytesOf("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Md5(BytesOf("The quick brown fox jumps over the lazy dog"))), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(ToHex(Sha256(BytesOf("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt), first two blocks.
const Bytes kNistKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kNistIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kNistPlain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
const Bytes kNistCipher = FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");

TEST(Aes256Cbc, MatchesTheNistVectorAndAddsAFullPaddingBlock) {
  const Bytes cipher = Aes256CbcEncrypt(kNistPlain, kNistKey, kNistIv);
  ASSERT_EQ(cipher.size(), 48u) << "32 plain bytes get one whole block of PKCS#7 padding";
  // The vector itself has no padding, so just its two blocks are compared; the third is covered by
  // the decryption below.
  EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 32), kNistCipher);
  EXPECT_EQ(Aes256CbcDecrypt(cipher, kNistKey, kNistIv), kNistPlain);
}

TEST(Aes256Cbc, RoundTripsEveryLengthAroundABlock) {
  for (std::size_t length = 0; length <= 33; ++length) {
    const Bytes plain(length, 'x');
    const Bytes cipher = Aes256CbcEncrypt(plain, kNistKey, kNistIv);
    // 15 bytes give 16 and 16 give 32, because a full block still gets padding.
    EXPECT_EQ(cipher.size(), 16 * (length / 16 + 1)) << length;
    EXPECT_EQ(Aes256CbcDecrypt(cipher, kNistKey, kNistIv), plain) << length;
  }
}

TEST(Aes256Cbc, RejectsWrongSizesAndDamagedCiphertext) {
  // A key or IV of the wrong size is an invalid_argument, while ciphertext that cannot be
  // decrypted is a CryptoError.
  EXPECT_THROW(Aes256CbcEncrypt(kNistPlain, Bytes(16, 1), kNistIv), std::invalid_argument);
  EXPECT_THROW(Aes256CbcEncrypt(kNistPlain, kNistKey, Bytes(8, 1)), std::invalid_argument);
  EXPECT_THROW(Aes256CbcDecrypt(Bytes{}, kNistKey, kNistIv), CryptoError);
  EXPECT_THROW(Aes256CbcDecrypt(Bytes(17, 0), kNistKey, kNistIv), CryptoError);

  // Exactly 16 bytes of text, so the second and last block holds nothing but padding and the
  // flipped bit lands there.
  Bytes cipher = Aes256CbcEncrypt(BytesOf("sixteen bytes!!!"), kNistKey, kNistIv);
  cipher.back() ^= 0x01;  // the padding block now decrypts to noise
  EXPECT_THROW(Aes256CbcDecrypt(cipher, kNistKey, kNistIv), CryptoError);
}

TEST(SecureRandom, NonZeroBytesAreNeverZeroAndDifferBetweenDraws) {
  const Bytes first = NonZeroRandomBytes(4096);
  ASSERT_EQ(first.size(), 4096u);
  EXPECT_EQ(std::count(first.begin(), first.end(), 0), 0);
  // 4096 uniform draws hit every one of 255 values with near certainty; a stuck source would not.
  EXPECT_EQ(std::set<std::uint8_t>(first.begin(), first.end()).size(), 255u);
  EXPECT_NE(NonZeroRandomBytes(16), NonZeroRandomBytes(16));
  EXPECT_TRUE(SecureRandomBytes(0).empty());
}

}  // namespace
}  // namespace engine
