#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A wave the enemies won, and what the weapon row held while the wave was on the field.
struct WaveLoss {
  double at = 0.0;          // s of the run
  int wave = 0;             // the round lost
  bool neglected = false;   // during the wave a row slot stood empty, or a stronger plane waited behind
                            // the row, for longer than a merge takes
  std::string cause;        // short, the same for losses of a kind
  std::string detail;       // what the row held at its weakest
};

// The weapon row (row 0) at one moment: its open slots, the planes in them and the best plane
// waiting on the rest of the board.
struct WeaponRowLook {
  int open = 0;
  int filled = 0;
  int weakest = 0;  // level, 0 when the row is empty
  int strongest = 0;
  int bestBehind = 0;

  bool Full() const { return filled == open; }
  bool StrongerBehind() const { return Full() && bestBehind > weakest; }
};

// What a simulated run reached and when, in seconds of the run (play seconds: only while the game
// was open, which for a player who plays all the time is the same).
struct RunFacts {
  double runSeconds = 0.0;
  double playSeconds = 0.0;
  std::optional<double> firstMerge;
  std::map<int, double> planeLevelAt;   // first time each plane level was reached
  std::map<int, double> playerLevelAt;  // first time each player level was reached
  // The longest stretch of play with nothing new (a plane level, a player level with its reward, a
  // feature opened, a best wave, a mission reward).
  double longestQuiet = 0.0;
  double longestQuietEnd = 0.0;  // s of the run when that stretch ended
  int wavesCleared = 0;
  std::vector<WaveLoss> losses;
  int finalPlaneLevel = 1;
  int finalPlayerLevel = 1;
  int finalBestWave = 1;
  int finalDiamonds = 0;
};

// Watches the game's saved progress after every frame of a run and writes what it sees: a CSV row
// every sample period while the game is open (and at each opening and closing), with the events
// since the row before, and the facts the summary is made of. It reads the game's state, never
// changes it.
class RunRecorder {
 public:
  // Columns of the CSV, in order.
  static constexpr const char* Header =
      "time_s,hours,coins,earn_per_s,player_level,plane_level,best_wave,wave,diamonds,boosts,playing,events";

  RunRecorder(std::ostream& csv, double samplePeriod);

  // The game was opened (a new session) at now, s of the run.
  void Opened(double now);
  // After a frame: now, s of the run; play, s of play so far.
  void Observe(double now, double play);
  // The game was closed at now.
  void Closed(double now);

  const RunFacts& facts() const { return facts_; }

 private:
  void SomethingNew(const std::string& what);
  void CheckWaveEnd();
  void WriteRow(bool playing);
  // Follows the weapon row through the wave on the field, frame by frame.
  void WatchRow(double dt);
  WaveLoss DescribeLoss() const;

  std::ostream& csv_;
  double samplePeriod_;
  double nextSample_ = 0.0;
  double now_ = 0.0;
  double play_ = 0.0;
  double lastNew_ = 0.0;  // s of play
  RunFacts facts_;
  std::string events_;   // since the last row
  int plane_ = 0;
  int level_ = 0;
  int exp_ = 0;
  int round_ = 0;
  int bestWave_ = 0;
  int missions_ = 0;  // MissionLevels() at the last frame
  bool inWaveEnd_ = false;
  // The weapon row since the wave on the field began (counted only while the wave moves): the
  // longest runs of seconds with a slot empty and with a stronger plane left behind it, those runs
  // now, the row's look at the end of each longest run, and its weakest full look.
  struct RowWatch {
    double emptyNow = 0.0, longestEmpty = 0.0;
    double behindNow = 0.0, longestBehind = 0.0;
    WeaponRowLook emptiest, behind, weakest;
  } row_;
  bool seen_ = false;  // the first frame of a session sets the values compared against
};
