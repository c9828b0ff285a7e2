#pragma once

#include <string>
#include <vector>

struct RunFacts;

// One goal of the game's pace for the player who plays all the time, checked against a run.
struct PaceCheck {
  enum class Verdict { Met, Missed, NotCovered };  // NotCovered: the run ended before it could tell
  std::string goal;
  Verdict verdict = Verdict::NotCovered;
  std::string reached;  // what the run reached, in words
  bool firstHour = false;  // a goal of the first hour of play, which a one-hour run must meet
};

// The pace the tables are tuned for: plane level 5 within 4 minutes, 10 within the first hour, 20
// within the first day, 30 not before the fourth day; something new at least every 10 minutes of
// play over the first 7 days; a wave lost only when the weapon row was neglected. The first two and
// the stretch with nothing new are the first hour's goals.
std::vector<PaceCheck> CheckPace(const RunFacts& facts);

// "45 s", "3 min 20 s", "2 h 05 min", "3 d 04 h".
std::string Duration(double seconds);
