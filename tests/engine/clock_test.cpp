#include "engine/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

TEST(FakeClock, StandsStillUntilMoved) {
  FakeClock clock;
  EXPECT_EQ(ToCivil(clock.UtcNow()), (CivilTime{2025, 1, 1, 0, 0, 0}));
  clock.Advance(seconds(90));
  clock.AdvanceSeconds(0.5);
  clock.AdvanceSeconds(0.5);
  EXPECT_EQ(ToCivil(clock.UtcNow()), (CivilTime{2025, 1, 1, 0, 1, 31}));
  clock.Set(UtcFromCivil({2019, 5, 28, 1, 0, 0}));  // backwards, like a user changing the device clock
  EXPECT_EQ(ToCivil(clock.UtcNow()), (CivilTime{2019, 5, 28, 1, 0, 0}));
}

TEST(FakeClock, LocalReadingFollowsTheOffset) {
  FakeClock clock(UtcFromCivil({2026, 12, 18, 23, 30, 0}));
  EXPECT_EQ(ToCivil(clock.LocalNow()), (CivilTime{2026, 12, 18, 23, 30, 0}));
  clock.SetLocalOffset(hours(2));
  EXPECT_EQ(ToCivil(clock.LocalNow()), (CivilTime{2026, 12, 19, 1, 30, 0}));
  clock.SetLocalOffset(-hours(5) - minutes(30));
  EXPECT_EQ(ToCivil(clock.LocalNow()), (CivilTime{2026, 12, 18, 18, 0, 0}));
}

TEST(SystemClock, LocalReadingIsWithinADayOfUtc) {
  const SystemClock clock;
  const auto before = system_clock::now();
  const UtcTime now = clock.UtcNow();
  EXPECT_GE(now, before);
  const auto offset = clock.LocalNow().time_since_epoch() - now.time_since_epoch();
  EXPECT_LE(abs(duration_cast<hours>(offset)), hours(14));
}

}  // namespace
}  // namespace engine
