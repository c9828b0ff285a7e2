/*
 * Holds the fixed table of strategies and works out when the game is open for one of them. Lookups
 * hand out pointers and spans into the table, which is built on first use and lasts until the
 * program ends, so callers may keep them without owning anything.
 */
#include "simulate/strategy.h"

#include <algorithm>
#include <array>

namespace {

constexpr double HourSeconds = 3600.0;
constexpr double DaySeconds = 24.0 * HourSeconds;

const std::array<Strategy, 3>& Table() {
  // The casual player's run starts at breakfast: then lunch five hours later and the evening.
  static const std::array<Strategy, 3> table{{
      {.name = "active", .description = "plays all the time: buys the best-value planes and equipment, merges, keeps the weapon row "
                      "filled, takes every video, claims missions and spins, taps bonuses"},
      {.name = "casual",
       .description = "plays like the active player three times a day for 10 minutes, the game closed in between",
       .sessionHours = {0.0, 5.0, 12.0},
       .sessionSeconds = 10.0 * 60.0},
      {.name = "idle",
       .description = "keeps the game open, opens what drops and merges it, closes the panels, buys, watches and "
                      "taps nothing",
       .buys = false,
       .watchesVideos = false,
       .deletesToMakeRoom = false,
       .tapsBonuses = false},
  }};
  return table;
}

}  // namespace

std::span<const Strategy> Strategies() { return Table(); }

const Strategy* FindStrategy(std::string_view name) {
  for (const Strategy& strategy : Table()) {
    if (strategy.name == name) return &strategy;
  }
  return nullptr;
}

// For casual over 24 hours this gives 0-600, 18000-18600 and 43200-43800 s; over one hour, only
// the first.
std::vector<PlaySpan> ScheduleOf(const Strategy& strategy, double runSeconds) {
  if (strategy.sessionHours.empty()) return {{0.0, runSeconds}};
  std::vector<PlaySpan> spans;
  for (double day = 0.0; day < runSeconds; day += DaySeconds) {
    for (const double hour : strategy.sessionHours) {
      const double start = day + hour * HourSeconds;
      // Leaving the loop here relies on sessionHours being in ascending order; an unsorted list
      // would lose sessions.
      if (start >= runSeconds) break;
      // A session that the run's end cuts short is clipped to it.
      spans.push_back({start, std::min(start + strategy.sessionSeconds, runSeconds)});
    }
  }
  return spans;
}
