/*
 * Tests the conversion between UTC times and their fixed month/day/year texts in both directions,
 * and the current time read from the engine's clock. Expected times are built from civil fields by
 * one helper, so that no expectation passes through the text code under test. The tests cover
 * formatting, strict parsing and the fallback to a default date.
 */
#include "foundation/utc_time.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/log.h"
#include "test_engine.h"

namespace {

// Left-out time fields mean midnight, which is what a text holding a date alone must parse to.
engine::UtcTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return engine::UtcFromCivil(engine::CivilTime{year, month, day, hour, minute, second});
}

TEST(UtcTime, TextsUseTheFixedFormWithTwoDigitFields) {
  EXPECT_EQ(Helper::ToUtcTimeString(At(2026, 12, 18, 10, 55, 2)), "12/18/2026 10:55:02");
  // Fractions are cut off, not rounded: 9.999 seconds still prints as 09.
  EXPECT_EQ(Helper::ToUtcTimeString(At(2024, 3, 4, 0, 5, 9) + std::chrono::milliseconds(999)), "03/04/2024 00:05:09");
  EXPECT_EQ(Helper::ToUtcDateString(At(2026, 12, 18, 23, 59, 59)), "12/18/2026");
  EXPECT_EQ(Helper::GetDefaultUTCTimeString(), "01/01/2000");
}

TEST(UtcTime, NowComesFromTheEngineClock) {
  TestEngine test;
  test.clock->Set(At(2030, 7, 1, 8, 9, 10));
  EXPECT_EQ(Helper::GetUtcTime(), At(2030, 7, 1, 8, 9, 10));
  EXPECT_EQ(Helper::GetUtcTimeString(), "07/01/2030 08:09:10");
  EXPECT_EQ(Helper::GetUtcTimeStringNonHours(), "07/01/2030");
}

TEST(UtcTime, ParsesBothFormsAndNothingElse) {
  EXPECT_EQ(Helper::TryParseUtcTime("12/18/2026 10:55:02"), At(2026, 12, 18, 10, 55, 2));
  EXPECT_EQ(Helper::TryParseUtcTime("01/01/2000"), At(2000, 1, 1));
  EXPECT_EQ(Helper::TryParseUtcTime("02/29/2024"), At(2024, 2, 29));
  // The bad texts include missing leading zeros, a leap day in a common year, fields out of range
  // and a trailing space.
  for (const char* bad :
       {"", "1/1/2000", "2000-01-01", "02/29/2023", "13/01/2000", "01/01/2000 24:00:00", "01/01/2000 10:60:00",
        "01/01/2000T10:00:00", "01/01/+200", "ab/cd/efgh", "01/01/2000 10:00:00 ", "01/01/2000 10:00",
        // Beyond what the clock counts, or so far from now that a timer's difference would not fit.
        "12/31/9999 23:59:59", "01/01/0001 00:00:00", "12/31/1969 23:59:59", "01/01/2200"}) {
    EXPECT_FALSE(Helper::TryParseUtcTime(bad).has_value()) << '"' << bad << '"';
  }
}

TEST(UtcTime, AnUnreadableTextCountsAsTheDefaultAndIsLogged) {
  const engine::LogCapture log;
  EXPECT_EQ(Helper::ParseUtcTime("someday"), At(2000, 1, 1));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"someday\""));
  EXPECT_EQ(Helper::ParseUtcTime("05/06/2007 08:09:10"), At(2007, 5, 6, 8, 9, 10));
  // The one line is the warning for "someday"; the readable text adds none.
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
