/*
 * Tests a clock that moves only when told to, and compares the system clock's local and UTC
 * readings. The fake starts at the beginning of 2025, accepts instants from 1970 to the first
 * instant of 2200, and throws without changing when a move would leave that range.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

using namespace std::chrono;

TEST(FakeClock, StandsStillUntilMoved) {
  FakeClock clock;
  EXPECT_EQ(ToCivil(clock.UtcNow()), (CivilTime{2025, 1, 1, 0, 0, 0}));
  clock.Advance(seconds(90));
  clock.AdvanceSeconds(0.5);
  clock.AdvanceSeconds(0.5);
  // 90 s plus two halves is 91 s, or 1 min 31 s; the fractions must add up rather than be dropped
  // at each step.
  EXPECT_EQ(ToCivil(clock.UtcNow()), (CivilTime{2025, 1, 1, 0, 1, 31}));
  clock.Set(UtcFromCivil({2019, 5, 28, 1, 0, 0}));  // backwards, like a user changing the device clock
  EXPECT_EQ(ToCivil(clock.UtcNow()), (CivilTime{2019, 5, 28, 1, 0, 0}));
}

TEST(FakeClock, RefusesToMoveOutsideTheYearsItCanShowAndStaysPut) {
  FakeClock clock;
  const UtcTime start = clock.UtcNow();
  // Kept as callables so that one loop can check both the exception and the unchanged time. As for
  // the sizes, 2200 is 63 917 days after the start while 176 * 365 is 64 240, and 1970 is 20 089
  // days before it while 56 * 365 is 20 440.
  const std::function<void()> refused[] = {
      [&] { clock.AdvanceSeconds(1e10); },  // would overflow the clock's ticks
      [&] { clock.AdvanceSeconds(-1e10); },
      [&] { clock.AdvanceSeconds(std::numeric_limits<double>::infinity()); },
      [&] { clock.AdvanceSeconds(std::numeric_limits<double>::quiet_NaN()); },
      [&] { clock.AdvanceSeconds(5.6e9); },  // fits a step, but not the clock: past 2200
      [&] { clock.Advance(hours(24) * 365 * 176); },
      [&] { clock.Advance(-hours(24) * 365 * 56); },  // before 1970
      [&] { clock.Set(UtcFromCivil({2200, 1, 1, 0, 0, 1})); },
      [&] { clock.SetLocalOffset(hours(25)); },
      [&] { clock.SetLocalOffset(-hours(25)); },
      [] { FakeClock(UtcFromCivil({1969, 12, 31, 23, 59, 59})); },
  };
  for (const auto& move : refused) {
    EXPECT_THROW(move(), std::out_of_range);
    EXPECT_EQ(clock.UtcNow(), start);
  }
  clock.AdvanceSeconds(-1.7356896e9);  // 2025-01-01 minus 55 years: the first instant of 1970
  EXPECT_EQ(clock.UtcNow(), FakeClock::Earliest);
  // Both ends belong to the range: the clock now stands exactly on Latest, and one more second has
  // to throw.
  clock.Advance(FakeClock::Latest - FakeClock::Earliest);
  EXPECT_EQ(ToCivil(clock.UtcNow()), (CivilTime{2200, 1, 1, 0, 0, 0}));
  try {
    clock.AdvanceSeconds(1.0);
    // Without this line the test would pass silently if no exception came.
    ADD_FAILURE() << "moved past the latest instant";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(),
                 "the fake clock cannot move by 1 s from 2200-01-01 00:00:00: it shows 1970-01-01 to 2200-01-01");
  }
}

TEST(FakeClock, LocalReadingFollowsTheOffset) {
  FakeClock clock(UtcFromCivil({2026, 12, 18, 23, 30, 0}));
  EXPECT_EQ(ToCivil(clock.LocalNow()), (CivilTime{2026, 12, 18, 23, 30, 0}));
  clock.SetLocalOffset(hours(2));
  EXPECT_EQ(ToCivil(clock.LocalNow()), (CivilTime{2026, 12, 19, 1, 30, 0}));
  // An offset replaces the previous one instead of adding to it: 23:30 UTC minus 5:30 is 18:00 on
  // the same day.
  clock.SetLocalOffset(-hours(5) - minutes(30));
  EXPECT_EQ(ToCivil(clock.LocalNow()), (CivilTime{2026, 12, 18, 18, 0, 0}));
}

TEST(SystemClock, LocalReadingIsWithinADayOfUtc) {
  const SystemClock clock;
  const auto before = system_clock::now();
  const UtcTime now = clock.UtcNow();
  EXPECT_GE(now, before);
  // The two readings are taken a moment apart, so the difference is slightly more than the offset.
  // Casting to whole hours drops that excess, which matters at UTC+14, the largest offset in use.
  const auto offset = clock.LocalNow().time_since_epoch() - now.time_since_epoch();
  EXPECT_LE(abs(duration_cast<hours>(offset)), hours(14));
}

}  // namespace
}  // namespace engine
