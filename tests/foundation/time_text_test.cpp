#include "foundation/time_text.h"

#include <gtest/gtest.h>

namespace {

TEST(HelperConvertToTime, SecondsAsHoursMinutesSeconds) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0.0, "00:00:00"},
      {3725.0, "01:02:05"},
      {360000.0, "100:00:00"},
      {3599.0, "00:59:59"},
      {3725.5, "01:02:06"},  // halves go to the even second
      {3724.5, "01:02:04"},
      // Whole seconds are taken before the split, so a field never shows 60 or three digits.
      {59.6, "00:01:00"},
      {9.6, "00:00:10"},
      {-5.0, "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Helper::ConvertToTime(c.seconds), c.text) << c.seconds;
}

TEST(HelperConvertToTime, WholeSecondsAsMinutesSeconds) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {
      {0, "00:00"}, {65, "01:05"}, {599, "09:59"}, {3600, "60:00"}, {-3, "00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Helper::ConvertToTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
