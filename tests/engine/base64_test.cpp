#include "engine/base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Base64Vector {
  std::string_view plain;
  std::string_view encoded;
};

// RFC 4648, section 10.
constexpr Base64Vector kVectors[] = {
    {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},       {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64, MatchesTheStandardVectorsBothWays) {
  for (const auto& vector : kVectors) {
    EXPECT_EQ(Base64Encode(BytesOf(vector.plain)), vector.encoded) << vector.plain;
    EXPECT_EQ(TextOf(Base64Decode(vector.encoded)), vector.plain) << vector.encoded;
  }
}

TEST(Base64, RoundTripsEveryByteValueWithoutLineBreaks) {
  Bytes all(600);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i * 7);
  const std::string encoded = Base64Encode(all);
  EXPECT_EQ(encoded.find('\n'), std::string::npos);
  EXPECT_EQ(encoded.size(), 800u);
  EXPECT_EQ(Base64Decode(encoded), all);
}

TEST(Base64, RejectsTextThatIsNotCanonicalPaddedBase64) {
  constexpr std::string_view kBad[] = {
      "Zm9",        // length not a multiple of 4
      "Zm9v!A==",   // character outside the alphabet
      "Zm9v\nZg==", // line break
      "Zm 9",       // blank
      "Zg=a",       // padding followed by data
      "Z===",       // too much padding
      "Zm==Zm9v",   // padding before the end
      "Zh==",       // bits under the padding are not zero
      "Zm9=",       // same, one padding character
      "Zm9v-_==",   // URL-safe alphabet
  };
  for (const std::string_view text : kBad) {
    EXPECT_THROW(Base64Decode(text), Base64Error) << text;
  }
}

TEST(Base64, ErrorNamesTheFault) {
  try {
    Base64Decode("Zm9v*m9v");
    FAIL() << "no error";
  } catch (const Base64Error& error) {
    EXPECT_NE(std::string(error.what()).find("offset 4"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace engine
