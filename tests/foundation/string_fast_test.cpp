/*
 * Checks the text builder in two ways: against fixed tables of numbers and their texts, and
 * against a slow formula that builds the same text from strings. The builder is reused through
 * Clear, so the cases also cover writing over old contents. Its growth and the string it hands out
 * are checked for exact sizes and addresses.
 */
#include "foundation/string_fast.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "foundation/random_amounts.h"
#include "foundation/rounding.h"

namespace {

struct TextCase {
  double value;
  const char* text;
};

TEST(StringFastNumbers, IntegerTextRoundsHalvesToEven) {
  const TextCase cases[] = {
      {0.0, "0"},         {2.5, "2"},      {3.5, "4"},     {5.5, "6"},
      {1234.5, "1234"},   {999999.6, "1000000"},           {0.4, "0"},
      {-2.5, "-2"},       {-7.0, "-7"},    {1e20, "100000000000000000000"},
  };
  StringFast builder(32);
  for (const TextCase& c : cases) {
    EXPECT_EQ(builder.Clear().Append(c.value).ToString(), c.text) << c.value;
  }
  // A float is passed here, where the table holds only doubles.
  EXPECT_EQ(builder.Clear().Append(2.5f).ToString(), "2");
}

TEST(StringFastNumbers, IntegersAreWrittenAsTheyAre) {
  StringFast builder(32);
  EXPECT_EQ(builder.Clear().Append(0).ToString(), "0");
  EXPECT_EQ(builder.Clear().Append(-17).ToString(), "-17");
  EXPECT_EQ(builder.Clear().Append(INT_MIN).ToString(), "-2147483648");
}

TEST(StringFastNumbers, DecimalTextKeepsAtMostTheDecimalsAskedAndNoTrailingZeros) {
  const TextCase cases[] = {
      {12.5, "12.5"},
      {7.0, "7"},
      {0.05, "0.05"},
      {10.0, "10"},
      {123456.78, "123456.8"},  // six integer digits leave room for one decimal
      {1234567.891, "1234568"},
      {999.999, "1000"},
      {0.001, "0"},
      {0.125, "0.12"},  // an exact half goes to the even neighbour
      {100.10, "100.1"},
      {-0.5, "-0.5"},
  };
  StringFast builder(32);
  for (const TextCase& c : cases) {
    EXPECT_EQ(builder.Clear().Append(c.value, 2).ToString(), c.text) << c.value;
  }
  EXPECT_EQ(builder.Clear().Append(0.0625, 4).ToString(), "0.0625");
  EXPECT_EQ(builder.Clear().Append(1.5, 0).ToString(), "2");
}

// Growth counts from the capacity, not from the length: with 8 characters in a buffer of 20,
// adding 30 gives 50 and not 38.
TEST(StringFastBuffer, GrowsToTheLargerOfNeedAndDoubleAndKeepsItOnClear) {
  StringFast builder(4);
  builder.Append("abc");
  EXPECT_EQ(builder.Capacity(), 4);
  builder.Append(12345);  // reserves 16 ahead: max(4 + 16, 2 × 4)
  EXPECT_EQ(builder.Capacity(), 20);
  EXPECT_EQ(builder.ToString(), "abc12345");
  builder.Append(std::string(30, 'x'));  // max(20 + 30, 40)
  EXPECT_EQ(builder.Capacity(), 50);
  EXPECT_EQ(builder.Clear().Length(), 0);
  EXPECT_EQ(builder.Capacity(), 50);
  EXPECT_EQ(builder.ToString(), "");
}

TEST(StringFastBuffer, HandsOutTheSameStringUntilTheTextChanges) {
  StringFast builder(32);
  // The reference is to a string inside the builder, so its text changes with the next Clear and
  // ToString. Copy it to keep it.
  const std::string& first = builder.Append("coins ").Append(42).ToString();
  const char* characters = first.data();
  EXPECT_EQ(&builder.ToString(), &first);

  // Refilled in place: a text of the same size or shorter needs no new memory.
  const std::string& second = builder.Clear().Append("gems ").Append(7).ToString();
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second, "gems 7");
  EXPECT_EQ(second.data(), characters);
}

// The decimal text built the plain way: the fixed digits of the rounded, scaled value, cut into an
// integer part and a fraction as strings.
std::string PlainDecimalText(double value, int decimals) {
  // Also catches -0.0, which compares equal to zero and so gets no sign.
  if (value == 0.0) return "0";
  std::string text;
  if (value < 0.0) {
    text = "-";
    value = -value;
  }
  int scaled = 0;
  // Stops at a million, so large values get fewer decimals than asked. 123456.78 with 2 becomes
  // 1234567.8 after one step, is rounded to 1234568 and reads "123456.8". NaN fails the comparison
  // and is not scaled.
  while (scaled < decimals && value < 1000000.0) {
    value *= 10.0;
    ++scaled;
  }
  // Room for the largest double, which has 309 digits before the point.
  char digits[400];
  const char* const end =
      std::to_chars(digits, digits + sizeof digits, RoundHalfToEven(value), std::chars_format::fixed, 0).ptr;
  const std::string all(digits, static_cast<std::size_t>(end - digits));
  const int count = static_cast<int>(all.size());
  // Zero or negative when the value is below one. 0.05 with 2 decimals gives the digit "5" after
  // two steps, so this is 1 - 2 = -1: the integer part is "0" and the whole "5" is fraction.
  const int integerDigits = count - scaled;
  text += integerDigits > 0 ? all.substr(0, static_cast<std::size_t>(integerDigits)) : "0";
  std::string fraction = all.substr(static_cast<std::size_t>(std::max(integerDigits, 0)));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (fraction.empty()) return text;
  // Puts back the zeros that the scaled number could not show: for 0.05 that is 2 - 1 = 1 zero,
  // giving "0.05".
  return text + "." + std::string(static_cast<std::size_t>(std::max(scaled - count, 0)), '0') + fraction;
}

TEST(StringFastAgainstPlainText, SeededValuesGiveTheSameText) {
  RandomAmounts random(31);
  StringFast builder(32);
  // -1 acts as 0, since the scaling loop does not run. The large counts take tiny values through
  // many steps.
  const int decimalCounts[] = {-1, 0, 1, 2, 3, 4, 7, 8, 9, 20, 400};
  for (int draw = 0; draw < 20000; ++draw) {
    const double value = random.Mantissa();
    for (const int decimals : decimalCounts) {
      const std::string plain = PlainDecimalText(value, decimals);
      // After other text, so that the number is written in the middle of the buffer.
      const std::string& text = builder.Clear().Append("x").Append(value, decimals).Append("y").ToString();
      if (text != "x" + plain + "y") {
        ADD_FAILURE() << value << " with " << decimals << " decimals gives " << text << ", plainly " << plain;
        // Leaves both loops at the first difference, so one fault does not flood the output.
        return;
      }
    }
  }
}

TEST(StringFastAgainstPlainText, EveryFourDigitGroupInEveryPlace) {
  StringFast builder(32);
  for (int group = 0; group < 10000; ++group) {
    // The group in the upper and, reversed, in the lower half of an eight-digit mantissa.
    const double value = group * 10000.0 + (9999 - group);
    // The scales move the point through the digits. Group 1234 gives 12348765, which is too large
    // for decimals at scale 1, while at 0.0001 it is 1234.8765 and reads "1234.88".
    for (const double scale : {1.0, 0.1, 0.01, 0.0001}) {
      const double scaled = value * scale;
      const std::string plain = PlainDecimalText(scaled, 2);
      ASSERT_EQ(builder.Clear().Append(scaled, 2).ToString(), plain) << scaled;
    }
  }
}

}  // namespace
