/*
 * Plays an errand's steps in order, one check and at most one act per Continue call, with since_
 * timing the current step.
 */
#include "simulate/errand.h"

Errand& Errand::Then(Check ready, Act act, Timing timing) {
  steps_.push_back({std::move(ready), std::move(act), timing});
  return *this;
}

Errand& Errand::Wait(Check ready, Timing timing) {
  return Then(std::move(ready), [](BoardHand&) { return Outcome::Next; }, timing);
}

bool Errand::Continue(BoardHand& hand, double now) {
  if (failed_ || next_ >= steps_.size()) return false;
  if (since_ < 0.0) since_ = now;
  const Step& step = steps_[next_];
  const double waited = now - since_;
  if (waited < step.timing.delay) return true;
  if (!step.ready()) {
    // Patience starts after the delay: a delay of 1 and a patience of 3 fail once more than 4
    // seconds have passed.
    if (waited > step.timing.delay + step.timing.patience) failed_ = true;
    return !failed_;
  }
  switch (step.act(hand)) {
    case Outcome::Again:
      // Acting again restarts both delay and patience.
      since_ = now;
      failed_ = ++acts_ > MostActs;
      return !failed_;
    case Outcome::Next:
      ++next_;
      acts_ = 0;
      since_ = -1.0;
      return next_ < steps_.size();
    case Outcome::End:
      next_ = steps_.size();
      return false;
  }
  return false;
}
