/*
 * Turns the facts and tallies of a finished run into a plain-text report written to a stream.
 * WriteSummary prints from top to bottom in a fixed order, and the helpers above it only turn a
 * value into words: a level's time, a verdict, the list of errands. Nothing is stored between
 * calls, and the definition and the result are only read. Missing data gets words of its own, such
 * as "none" or "not reached", so its line still appears.
 */
#include "simulate/run_summary.h"

#include <cstdio>
#include <map>
#include <string>

#include "simulate/pace_goals.h"
#include "simulate/simulation.h"
#include "simulate/strategy.h"

namespace {

// Uses find because the map is const and a level without an entry must read as "not reached", not
// as time 0.
std::string When(const std::map<int, double>& reached, int level) {
  const auto found = reached.find(level);
  return found != reached.end() ? Duration(found->second) : "not reached";
}

const char* VerdictText(PaceCheck::Verdict verdict) {
  switch (verdict) {
    case PaceCheck::Verdict::Met: return "met";
    case PaceCheck::Verdict::Missed: return "MISSED";
    case PaceCheck::Verdict::NotCovered: return "beyond the run";
  }
  // Reached only by a value outside the enumerators; with no default case, a compiler can warn
  // when a new verdict is left unhandled.
  return "";
}

// "name N" per errand made, with how many of them failed.
std::string Visits(const PlayerTally& tally) {
  std::string text;
  for (const auto& [name, count] : tally.errands) {
    if (!text.empty()) text += ", ";
    text += name + " " + std::to_string(count);
    // Failures are part of the count before them, since an errand is counted when it begins:
    // "wheel 12 (2 FAILED)" means 10 of 12 did not fail.
    const auto failed = tally.failedErrands.find(name);
    if (failed != tally.failedErrands.end()) text += " (" + std::to_string(failed->second) + " FAILED)";
  }
  return text.empty() ? "none" : text;
}

}  // namespace

void WriteSummary(std::ostream& out, const SimulationDef& def, const SimulationResult& result) {
  const RunFacts& facts = result.facts;
  const PlayerTally& tally = result.tally;
  char speed[160];
  // The speed divides played seconds, not run seconds, so time with the game closed does not
  // inflate it: 3600 s played in 2 s gives 1800. The floor of 1e-9 keeps a run measured at 0 s
  // from dividing by zero.
  std::snprintf(speed, sizeof speed, "%lld frames of %.4f s in %.1f s: %.0f times real time", result.frames,
                static_cast<double>(def.frameSeconds), result.wallSeconds,
                facts.playSeconds / std::max(result.wallSeconds, 1e-9));
  out << "Strategy " << def.strategy->name << ": " << def.strategy->description << '\n'
      << "Run: " << Duration(facts.runSeconds) << " of game time, " << Duration(facts.playSeconds) << " of it played, seed "
      << def.seed << "; " << speed << '\n'
      << "Reached: plane level " << facts.finalPlaneLevel << ", player level " << facts.finalPlayerLevel
      << ", best wave " << facts.finalBestWave << ", " << facts.finalDiamonds << " diamonds; "
      << tally.bought << " planes bought, " << tally.upgrades << " equipment upgrades, " << tally.merges << " merges, "
      << tally.deleted << " deleted, " << tally.videosWatched << " videos watched, " << tally.bonusesTapped
      << " bonuses tapped\n"
      << "Guided first game: "
      << (tally.guideOverAt ? "over at " + Duration(*tally.guideOverAt)
                            : "STALLED, never over: the player stuck at its step " + std::to_string(tally.guideStep))
      << '\n'
      << "Visits: " << Visits(tally) << '\n'
      << "Stalls (the board held over " << Duration(SimulatedPlayer::StallSeconds) << "): "
      << (tally.stalls == 0 ? std::string("none") : "STALLED " + std::to_string(tally.stalls) + " times, the longest " +
                                                       Duration(tally.longestStall))
      << '\n'
      << "Times (of the run):\n"
      << "  first merge      " << (facts.firstMerge ? Duration(*facts.firstMerge) : "none") << '\n';
  for (const int level : {5, 10, 20, 30}) {
    // The padding makes up for the digits, so each time starts after 19 characters, in line with
    // the first merge and the player levels.
    out << "  plane level " << level << (level < 10 ? "    " : "   ") << When(facts.planeLevelAt, level) << '\n';
  }
  for (const int level : {10, 25}) {
    out << "  player level " << level << "  " << When(facts.playerLevelAt, level) << '\n';
  }
  out << "Longest stretch with nothing new: " << Duration(facts.longestQuiet) << " of play, ending at "
      << Duration(facts.longestQuietEnd) << '\n'
      << "Waves: " << facts.wavesCleared << " cleared, " << facts.losses.size() << " lost\n";
  // Groups losses by cause, which works only while causes of a kind are spelled the same; the map
  // lists them alphabetically, not by count.
  std::map<std::string, int> reasons;
  for (const WaveLoss& loss : facts.losses) ++reasons[loss.cause];
  for (const auto& [reason, count] : reasons) out << "  " << count << " x " << reason << '\n';
  // Caps the detailed list at five: 7 losses show 5, 3 show 3, and none drops the heading too.
  const std::size_t shown = std::min<std::size_t>(facts.losses.size(), 5);
  if (shown > 0) out << "  the first:\n";
  for (std::size_t i = 0; i < shown; ++i) {
    const WaveLoss& loss = facts.losses[i];
    out << "    wave " << loss.wave << " at " << Duration(loss.at) << ": " << loss.cause << ", " << loss.detail << '\n';
  }
  out << "Pace goals (set for the active player):\n";
  for (const PaceCheck& check : CheckPace(facts)) {
    out << "  " << VerdictText(check.verdict) << ": " << check.goal << " (" << check.reached << ")\n";
  }
  if (!result.skippedActions.empty()) {
    out << "Not played:\n";
    for (const std::string& line : result.skippedActions) out << "  " << line << '\n';
  }
}
