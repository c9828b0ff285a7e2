/*
 * Checks conversion between calendar fields and instants in both directions, and the validation of
 * those fields. The cases gather around leap days, the 1970 epoch and the limits of each field.
 */
#include "engine/civil_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

TEST(CivilTime, RoundTripsThroughInstants) {
  const CivilTime cases[] = {
      {2000, 1, 1, 0, 0, 0}, {2026, 12, 18, 10, 55, 2}, {2024, 2, 29, 23, 59, 59}, {1969, 12, 31, 23, 59, 59},
      {1970, 1, 1, 0, 0, 0}, {2100, 3, 1, 12, 0, 0},
  };
  for (const CivilTime& civil : cases) {
    EXPECT_TRUE(IsValid(civil)) << civil.year;
    EXPECT_EQ(ToCivil(UtcFromCivil(civil)), civil) << civil.year << "-" << civil.month << "-" << civil.day;
    EXPECT_EQ(ToCivil(LocalFromCivil(civil)), civil) << civil.year;
  }
  EXPECT_EQ(UtcFromCivil({1970, 1, 1, 0, 0, 1}).time_since_epoch(), seconds(1));
}

TEST(CivilTime, DropsFractionsOfASecondDownwards) {
  // One millisecond before midnight still belongs to the previous second, so the reading changes
  // day, month and year.
  const UtcTime justBefore = UtcFromCivil({2000, 1, 1, 0, 0, 0}) - milliseconds(1);
  EXPECT_EQ(ToCivil(justBefore), (CivilTime{1999, 12, 31, 23, 59, 59}));
  // This instant is 1 ms before the epoch, a count of -0.001 s. Rounding towards zero would show
  // 1970-01-01 00:00:00, so the conversion has to round down.
  const UtcTime justAfter = UtcFromCivil({1969, 12, 31, 23, 59, 59}) + milliseconds(999);
  EXPECT_EQ(ToCivil(justAfter), (CivilTime{1969, 12, 31, 23, 59, 59}));
}

// 2100 is divisible by 100 but not by 400, so it has no 29 February. Hour 24 and second 60 are
// refused too, which leaves no room for leap seconds.
TEST(CivilTime, RejectsImpossibleFields) {
  const CivilTime cases[] = {
      {2023, 2, 29, 0, 0, 0}, {2100, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
      {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
      {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0},
  };
  for (const CivilTime& civil : cases) {
    EXPECT_FALSE(IsValid(civil)) << civil.year << "-" << civil.month << "-" << civil.day << " " << civil.hour << ":"
                                 << civil.minute << ":" << civil.second;
  }
}

}  // namespace
}  // namespace engine
