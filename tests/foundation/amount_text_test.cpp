/*
 * Checks how amounts become text: a mantissa rounded to the wanted decimals, a suffix picked by
 * unit, and a dollar sign for cash. The tests also check that the formatter reuses the memory of
 * its strings and that the cached balance texts are not disturbed by other texts.
 */
#include "foundation/amount_text.h"

#include <gtest/gtest.h>

#include "foundation/unit.h"

namespace {

// Suffix rows S0, S1, S2 for units 1, 2, 3.
Unit ThreeSuffixes() {
  return Unit::FromJsonText(
      R"({"UnitProperties": [{"Id": 1, "Extension": "S0"}, {"Id": 2, "Extension": "S1"},
                             {"Id": 3, "Extension": "S2"}]})",
      "test units");
}

class AmountTextTest : public testing::Test {
 protected:
  Unit units = ThreeSuffixes();
  // Built from units, so units must be declared first.
  AmountText text{units};
};

TEST_F(AmountTextTest, MantissaThenSuffixOfTheUnit) {
  // Exact halves go to the even digit, so 1234.5 gives 1234 and 2.5 gives 2. Two decimals are a
  // maximum: 12.5 is not padded.
  EXPECT_EQ(text.AppendFromUnit(1234.5, 0), "1234");
  EXPECT_EQ(text.AppendFromCashUnit(2.5, 1), "$2S0");
  EXPECT_EQ(text.AppendFromUnit(999999.4, 2), "999999S1");
  EXPECT_EQ(text.AppendFromUnit(12.5, 1, 2), "12.5S0");
  EXPECT_EQ(text.AppendFromCashUnit(1.25, 0, 2), "$1.25");
  EXPECT_EQ(text.AppendFromUnit(7, 2), "7S1");
}

TEST_F(AmountTextTest, EdgesOfTheSuffixTableAndOfTheMantissa) {
  EXPECT_EQ(text.AppendFromUnit(5.0, 10), "5S2");  // beyond the table: the last suffix
  EXPECT_EQ(text.AppendFromUnit(0.0, 1), "0S0");
  EXPECT_EQ(text.AppendFromUnit(-3.0, 0), "-3");
  EXPECT_EQ(text.AppendFromUnit(500000.0, -3), "500000");  // ratios below unit 0 have no suffix
}

TEST_F(AmountTextTest, CoinTextIsRebuiltOnlyWhenTheIntegerPartOrUnitChanges) {
  // The cache starts at (0, 0) with "0", so a balance below 1 keeps that text, without "$".
  EXPECT_EQ(text.GetPlayerCoinsText(0.7, 0), "0");
  const std::string& one = text.GetPlayerCoinsText(1.2, 0);
  EXPECT_EQ(one, "$1");
  // 1.9 shares its integer part and unit with 1.2, so the text stays $1. At unit 1 it is built
  // anew and rounds to 2.
  EXPECT_EQ(&text.GetPlayerCoinsText(1.9, 0), &one);
  EXPECT_EQ(one, "$1");
  EXPECT_EQ(text.GetPlayerCoinsText(1.9, 1), "$2S0");
}

TEST_F(AmountTextTest, CachedTextsSurviveOtherTexts) {
  const std::string& coins = text.GetPlayerCoinsText(250.0, 1);
  const std::string& coca = text.GetPlayerCocaText(3.2, 0);
  text.AppendFromUnit(77.0, 2);
  EXPECT_EQ(coins, "$250S0");
  EXPECT_EQ(coca, "3");
}

TEST_F(AmountTextTest, SteadyUseReusesTheSameMemory) {
  // A six-digit mantissa comes first, so the loop's texts fit the memory it left. The coins'
  // integer part changes at each step, which forces a rebuild.
  const std::string& first = text.AppendFromCashUnit(999999.0, 3, 2);
  const char* characters = first.data();
  const char* coinCharacters = text.GetPlayerCoinsText(123456.0, 2).data();
  for (int step = 0; step < 100; ++step) {
    EXPECT_EQ(text.AppendFromUnit(step * 37.5, step % 4, 2).data(), characters);
    EXPECT_EQ(text.GetPlayerCoinsText(100000.0 + step, 2).data(), coinCharacters);
  }
}

}  // namespace
