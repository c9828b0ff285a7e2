#include "engine/clock.h"

#include <time.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace engine {

UtcTime SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

LocalTime SystemClock::LocalNow() const {
  const UtcTime now = UtcNow();
  const time_t seconds = std::chrono::system_clock::to_time_t(now);
  tm fields{};
  localtime_r(&seconds, &fields);  // the zone's offset at this instant, summer time included
  return LocalTime((now + std::chrono::seconds(fields.tm_gmtoff)).time_since_epoch());
}

namespace {

// "2200-01-01 00:00:00".
std::string CivilText(UtcTime time) {
  const CivilTime civil = ToCivil(time);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", civil.year, civil.month, civil.day, civil.hour,
                civil.minute, civil.second);
  return text;
}

std::string SecondsText(double seconds) {
  char text[400];  // a double in fixed notation needs at most 309 integer digits plus the fraction's
  const auto written = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed);
  return std::string(text, written.ptr);
}

}  // namespace

FakeClock::FakeClock(UtcTime start, std::chrono::seconds localOffset) : now_(Earliest), localOffset_(0) {
  Set(start);
  SetLocalOffset(localOffset);
}

void FakeClock::Set(UtcTime now) {
  if (now < Earliest || now > Latest) {
    throw std::out_of_range("the fake clock cannot show " + CivilText(now) + ": it shows " +
                            CivilText(Earliest).substr(0, 10) + " to " + CivilText(Latest).substr(0, 10));
  }
  now_ = now;
}

void FakeClock::Advance(std::chrono::system_clock::duration step) {
  // Both differences fit a duration, as the range is narrower than the ticks can hold.
  if (step > Latest - now_ || step < Earliest - now_) RefuseStep(SecondsText(std::chrono::duration<double>(step).count()));
  now_ += step;
}

void FakeClock::AdvanceSeconds(double seconds) {
  // Rounding a step longer than the whole range into ticks could overflow them.
  if (!(std::abs(seconds) <= LongestStepSeconds)) RefuseStep(SecondsText(seconds));
  Advance(std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds)));
}

void FakeClock::SetLocalOffset(std::chrono::seconds offset) {
  if (offset > LongestLocalOffset || offset < -LongestLocalOffset) {
    throw std::out_of_range("a local zone is at most 24 hours from UTC, not " + std::to_string(offset.count()) + " s");
  }
  localOffset_ = offset;
}

void FakeClock::RefuseStep(std::string_view step) const {
  throw std::out_of_range("the fake clock cannot move by " + std::string(step) + " s from " + CivilText(now_) +
                          ": it shows " + CivilText(Earliest).substr(0, 10) + " to " + CivilText(Latest).substr(0, 10));
}

}  // namespace engine
