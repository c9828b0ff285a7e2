#pragma once

#include <chrono>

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
class FakeClock final : public Clock {
 public:
  // 2025-01-01 00:00:00 UTC: clearly not the saved-stamp default of 2000.
  static constexpr UtcTime DefaultStart = UtcTime(std::chrono::sys_days(std::chrono::year(2025) / 1 / 1).time_since_epoch());

  // Starts at start; the local zone is UTC + localOffset.
  explicit FakeClock(UtcTime start = DefaultStart, std::chrono::seconds localOffset = std::chrono::seconds(0))
      : now_(start), localOffset_(localOffset) {}

  UtcTime UtcNow() const override { return now_; }
  LocalTime LocalNow() const override { return LocalTime((now_ + localOffset_).time_since_epoch()); }

  // Jumps to an instant (backwards too, as a user changing the device clock would).
  void Set(UtcTime now) { now_ = now; }
  // Moves on by a duration, e.g. Advance(std::chrono::seconds(90)).
  void Advance(std::chrono::system_clock::duration step) { now_ += step; }
  // Moves on by seconds, as a frame's time step (usually 1/60).
  void AdvanceSeconds(double seconds);
  // The local zone's distance from UTC, e.g. hours(2) for UTC+2.
  void SetLocalOffset(std::chrono::seconds offset) { localOffset_ = offset; }

 private:
  UtcTime now_;
  std::chrono::seconds localOffset_;
};

}  // namespace engine
