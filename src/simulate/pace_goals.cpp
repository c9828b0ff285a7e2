/*
 * Judges a finished run's facts against fixed pace goals and words the results for a report.
 * CheckPace builds the list: plane-level deadlines through ReachWithin and NotBefore, then the
 * longest quiet stretch, then the wave losses. Times are in seconds, and Duration turns them into
 * text for both the goal and what was reached.
 */
#include "simulate/pace_goals.h"

#include <cmath>
#include <cstdio>

#include "simulate/run_recorder.h"

namespace {

constexpr double Minute = 60.0;
constexpr double Hour = 3600.0;
constexpr double Day = 24.0 * Hour;

using Verdict = PaceCheck::Verdict;

// Level 5 within 240 s: reached at 240 s is Met, at 250 s Missed. If it was not reached, a run of
// 300 s is Missed, but one of 200 s is NotCovered because time was left.
PaceCheck ReachWithin(const RunFacts& facts, int level, double deadline) {
  PaceCheck check{.goal = "plane level " + std::to_string(level) + " within " + Duration(deadline), .reached = {}};
  const auto found = facts.planeLevelAt.find(level);
  if (found != facts.planeLevelAt.end()) {
    check.verdict = found->second <= deadline ? Verdict::Met : Verdict::Missed;
    check.reached = "reached at " + Duration(found->second);
  } else {
    check.verdict = facts.runSeconds >= deadline ? Verdict::Missed : Verdict::NotCovered;
    check.reached = "not reached in " + Duration(facts.runSeconds);
  }
  return check;
}

// The mirror of ReachWithin: a level not reached is a success here once the run has lasted until
// the earliest time, and a shorter run proves nothing.
PaceCheck NotBefore(const RunFacts& facts, int level, double earliest) {
  PaceCheck check{.goal = "plane level " + std::to_string(level) + " not before " + Duration(earliest), .reached = {}};
  const auto found = facts.planeLevelAt.find(level);
  if (found != facts.planeLevelAt.end()) {
    check.verdict = found->second >= earliest ? Verdict::Met : Verdict::Missed;
    check.reached = "reached at " + Duration(found->second);
  } else {
    check.verdict = facts.runSeconds >= earliest ? Verdict::Met : Verdict::NotCovered;
    check.reached = "not reached in " + Duration(facts.runSeconds);
  }
  return check;
}

}  // namespace

std::string Duration(double seconds) {
  // Rounding comes before the unit is chosen, so 59.6 s becomes "1 min 00 s" and not "60 s".
  const auto whole = static_cast<long long>(std::llround(seconds));
  char text[48];
  if (whole < 60) {
    std::snprintf(text, sizeof text, "%lld s", whole);
  } else if (whole < 3600) {
    std::snprintf(text, sizeof text, "%lld min %02lld s", whole / 60, whole % 60);
  } else if (whole < 86400) {
    // Shows two units and cuts off the rest: 7530 s is 125 whole minutes, which gives "2 h 05 min"
    // and drops the 30 s.
    std::snprintf(text, sizeof text, "%lld h %02lld min", whole / 3600, whole / 60 % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld d %02lld h", whole / 86400, whole / 3600 % 24);
  }
  return text;
}

std::vector<PaceCheck> CheckPace(const RunFacts& facts) {
  std::vector<PaceCheck> checks{
      ReachWithin(facts, 5, 4 * Minute),
      ReachWithin(facts, 10, Hour),
      ReachWithin(facts, 20, Day),
      NotBefore(facts, 30, 3 * Day),
  };
  // Marks goals by position: the first two entries above must stay the first-hour ones.
  checks[0].firstHour = checks[1].firstHour = true;
  PaceCheck quiet{.goal = "something new at least every " + Duration(10 * Minute) + " of play",
                  .reached = "longest stretch " + Duration(facts.longestQuiet),
                  .firstHour = true};
  quiet.verdict = facts.longestQuiet <= 10 * Minute ? Verdict::Met : Verdict::Missed;
  checks.push_back(quiet);
  int unexplained = 0;
  for (const WaveLoss& loss : facts.losses) unexplained += loss.neglected ? 0 : 1;
  // Losses with a neglected row do not count against the goal, and a run without losses meets it
  // as "0 of 0".
  checks.push_back({.goal = "a wave lost only with the weapon row neglected",
                    .verdict = unexplained == 0 ? Verdict::Met : Verdict::Missed,
                    .reached = std::to_string(unexplained) + " of " + std::to_string(facts.losses.size()) +
                               " losses with the row kept"});
  return checks;
}
