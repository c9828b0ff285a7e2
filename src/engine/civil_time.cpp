/*
 * Converts between clock ticks and calendar fields in both directions. One template splits either
 * kind of time point into fields, and SinceEpoch rebuilds the tick count for both reverse
 * functions, so UTC and local readings share the same arithmetic and no zone offset is applied.
 */
#include "engine/civil_time.h"

#include <cassert>

namespace engine {

namespace {

// The whole years within the reach of system_clock's signed 64-bit nanoseconds, +-292 years of 1970.
constexpr int FirstWholeYear = 1678;
constexpr int LastWholeYear = 2261;

template <typename Clock>
CivilTime ToCivilFields(std::chrono::time_point<Clock, std::chrono::system_clock::duration> time) {
  using namespace std::chrono;
  // floor rounds towards the past, so times before 1970 still get a non-negative time of day: one
  // second before the epoch is day -1 at 23:59:59.
  const auto day = floor<days>(time);
  const year_month_day date{sys_days(day.time_since_epoch())};
  const hh_mm_ss clock{floor<seconds>(time - day)};
  return {static_cast<int>(date.year()),   static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

std::chrono::system_clock::duration SinceEpoch(const CivilTime& civil) {
  using namespace std::chrono;
  // Both asserts vanish when NDEBUG is defined, so the caller must already have checked the
  // fields.
  assert(IsValid(civil));
  assert(civil.year >= FirstWholeYear && civil.year <= LastWholeYear);
  const sys_days date{year(civil.year) / month(static_cast<unsigned>(civil.month)) / day(static_cast<unsigned>(civil.day))};
  return date.time_since_epoch() + hours(civil.hour) + minutes(civil.minute) + seconds(civil.second);
}

}  // namespace

CivilTime ToCivil(UtcTime time) { return ToCivilFields(time); }

CivilTime ToCivil(LocalTime time) { return ToCivilFields(time); }

bool IsValid(const CivilTime& civil) {
  using namespace std::chrono;
  // chrono's month and day need only keep values up to 255, so without this check a month of 257
  // could turn into 1 and pass ok().
  if (civil.month < 1 || civil.month > 12 || civil.day < 1 || civil.day > 31) return false;
  const year_month_day date{year(civil.year), month(static_cast<unsigned>(civil.month)), day(static_cast<unsigned>(civil.day))};
  return date.ok() && civil.hour >= 0 && civil.hour < 24 && civil.minute >= 0 && civil.minute < 60 &&
         civil.second >= 0 && civil.second < 60;
}

UtcTime UtcFromCivil(const CivilTime& civil) { return UtcTime(SinceEpoch(civil)); }

LocalTime LocalFromCivil(const CivilTime& civil) { return LocalTime(SinceEpoch(civil)); }

}  // namespace engine
