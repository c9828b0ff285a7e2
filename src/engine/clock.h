#pragma once

#include <chrono>
#include <string_view>

#include "engine/civil_time.h"

namespace engine {

// Where the game reads "now". Saved stamps are UTC; the local reading is for "end of today" rules.
class Clock {
 public:
  virtual ~Clock() = default;
  // The current instant.
  virtual UtcTime UtcNow() const = 0;
  // The current wall-clock reading in the user's time zone.
  virtual LocalTime LocalNow() const = 0;
};

// The machine's clock and time zone.
class SystemClock final : public Clock {
 public:
  UtcTime UtcNow() const override;
  LocalTime LocalNow() const override;
};

// A clock that stands still until told to move, for tests and scripted runs.
//
// It shows the instants from Earliest to Latest only. Any two of them differ by a duration its ticks
// can hold, and past Latest there is room for the game's own arithmetic on "now"; a move that would
// leave the range throws std::out_of_range and leaves the clock where it was.
class FakeClock final : public Clock {
 public:
  // 2025-01-01 00:00:00 UTC: clearly not the saved-stamp default of 2000.
  static constexpr UtcTime DefaultStart = UtcTime(std::chrono::sys_days(std::chrono::year(2025) / 1 / 1).time_since_epoch());
  // 1970-01-01 00:00:00 and 2200-01-01 00:00:00 UTC.
  static constexpr UtcTime Earliest = UtcTime(std::chrono::sys_days(std::chrono::year(1970) / 1 / 1).time_since_epoch());
  static constexpr UtcTime Latest = UtcTime(std::chrono::sys_days(std::chrono::year(2200) / 1 / 1).time_since_epoch());
  // The longest move of all, from Earliest to Latest, in seconds (7258118400, about 230 years).
  static constexpr double LongestStepSeconds = std::chrono::duration<double>(Latest - Earliest).count();
  // How far the local zone may be from UTC.
  static constexpr std::chrono::seconds LongestLocalOffset = std::chrono::hours(24);

  // Starts at start; the local zone is UTC + localOffset.
  explicit FakeClock(UtcTime start = DefaultStart, std::chrono::seconds localOffset = std::chrono::seconds(0));

  UtcTime UtcNow() const override { return now_; }
  LocalTime LocalNow() const override { return LocalTime((now_ + localOffset_).time_since_epoch()); }

  // Jumps to an instant (backwards too, as a user changing the device clock would).
  void Set(UtcTime now);
  // Moves on by a duration, e.g. Advance(std::chrono::seconds(90)).
  void Advance(std::chrono::system_clock::duration step);
  // Moves on by seconds, as a frame's time step (usually 1/60); NaN and infinities are refused too.
  void AdvanceSeconds(double seconds);
  // The local zone's distance from UTC, e.g. hours(2) for UTC+2; at most LongestLocalOffset.
  void SetLocalOffset(std::chrono::seconds offset);

 private:
  [[noreturn]] void RefuseStep(std::string_view step) const;

  UtcTime now_;
  std::chrono::seconds localOffset_;
};

}  // namespace engine
