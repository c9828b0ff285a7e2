#pragma once

class BoardHand;

// The diamond shop's free pack as a player who takes every video offer takes it: every two minutes
// of play (the pack's wait) they open the shop, and when the pack is free they watch its video to
// the end and close the video, then the shop. A gesture at a time, through the hand; the shop not in
// the scene or a video not ready ends the visit with the shop closed.
class FreeDiamondPack {
 public:
  static constexpr double VisitEverySeconds = 120.0;

  // Plays the visit under way; true while one is (the player does nothing else meanwhile).
  bool Continue(BoardHand& hand, double now);
  // Starts a visit when it is time for one; true when it started.
  bool Start(BoardHand& hand, double now);

  int watched = 0;  // videos watched to the end

 private:
  enum class Stage { None, Opening, Choosing, Watching, Closing };
  void Finish(double now);

  Stage stage_ = Stage::None;
  double stageSince_ = 0.0;  // s of play
  double lastVisit_ = -VisitEverySeconds;
};
