#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class BoardHand;

// How long an errand's step waits.
struct ErrandTiming {
  double delay = 0.0;     // s the step waits at least, after the step before (a panel's pop-in)
  double patience = 3.0;  // s the step waits at most for its check
};

// A visit to a panel as a player makes it: steps in order, each waiting for what the game shows (a
// panel open, an animation over, a video played out) and then acting through the hand, usually with
// a tap. A step the game does not answer within its patience fails the errand, which then ends; a
// panel it left open is the player's to close.
class Errand {
 public:
  enum class Outcome {
    Again,  // the step acts again once the hand's gesture is over (a list worked through)
    Next,   // on to the next step
    End,    // the errand is over, the steps left not needed
  };
  static constexpr int MostActs = 150;  // a step acting again more often has met a game that ignores it

  using Check = std::function<bool()>;
  using Act = std::function<Outcome(BoardHand&)>;

  using Timing = ErrandTiming;

  explicit Errand(std::string name) : name_(std::move(name)) {}

  // Once ready, acts.
  Errand& Then(Check ready, Act act, Timing timing = {});
  // Waits until ready.
  Errand& Wait(Check ready, Timing timing = {});

  // Plays the step under way; true while the errand goes on.
  bool Continue(BoardHand& hand, double now);
  bool Failed() const { return failed_; }
  const std::string& name() const { return name_; }

 private:
  struct Step {
    Check ready;
    Act act;
    Timing timing;
  };

  std::string name_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int acts_ = 0;  // of the step under way
  double since_ = -1.0;  // s: when the step under way began, or its last act
  bool failed_ = false;
};
