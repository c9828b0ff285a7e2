#pragma once

#include <chrono>

namespace engine {

// An instant, as the system clock counts it (UTC, leap seconds not counted).
using UtcTime = std::chrono::system_clock::time_point;
// A wall-clock reading in some time zone, with no zone attached.
using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;

// A calendar date and time of day to the second, the form saved time texts are written in.
struct CivilTime {
  int year = 2000;
  int month = 1;   // 1-12
  int day = 1;     // 1-31
  int hour = 0;    // 0-23
  int minute = 0;  // 0-59
  int second = 0;  // 0-59

  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// The UTC calendar fields of an instant; fractions of a second are dropped (rounded down).
CivilTime ToCivil(UtcTime time);
// The calendar fields of a wall-clock reading, the same way.
CivilTime ToCivil(LocalTime time);

// True for a real date (February 29 only in leap years) and a time of day within 00:00:00-23:59:59.
bool IsValid(const CivilTime& civil);

// The instant whose UTC fields are these; the fields must be valid and the year one that the clock's
// count of nanoseconds reaches (1678 to 2261): check a year read from outside before calling.
UtcTime UtcFromCivil(const CivilTime& civil);
// The wall-clock reading with these fields; the same conditions.
LocalTime LocalFromCivil(const CivilTime& civil);

}  // namespace engine
