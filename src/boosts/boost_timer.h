#pragma once

#include <string>

// The time left of a timed boost (the speed-up, more cash), kept in the save as a pair: the seconds
// left and the UTC stamp they were counted at. The engine's clock counts the time down, so time that
// passes while the game is closed or in the background counts, and a headless run's fake clock runs
// it out as it runs the game.
//
// Every count restamps the pair at now with what is left, so that the stamp plus the seconds is
// always the boost's end. A clock that reads before the stamp (set backwards by the player) counts
// as no time at all, and the count goes on from where it reads: the boost never gets longer than it
// was at the last count, and never stands still either.
class BoostTimer {
 public:
  // Where the pair lives (fields of PlayerData) and how each half is written.
  struct Saved {
    int* seconds = nullptr;
    std::string* stamp = nullptr;
    void (*saveSeconds)() = nullptr;
    void (*saveStamp)() = nullptr;
  };

  // cap: the most seconds the boost can hold.
  BoostTimer(Saved saved, int cap) : Saved_(saved), Cap_(cap) {}

  // Takes the whole seconds since the stamp off the time left and restamps at now; writes the pair
  // when it changed. Returns the seconds left.
  int Count();
  // Counts, then adds seconds (at most up to the cap) and writes the pair. Returns the seconds left.
  int Add(int seconds);
  // The seconds left at the last count.
  int Remaining() const { return *Saved_.seconds; }
  int Cap() const { return Cap_; }

 private:
  Saved Saved_;
  int Cap_;
};
