#pragma once

class BoardHand;

// The guided first game as a newcomer plays it, before any strategy of their own: a line of the
// guide is pressed away, the hand's press is pressed where the hand points, and the hand's drag is
// made between the two planes it shows. A moment's reaction comes before each answer. True when
// the guide showed something and the player answered it (or is about to).
class GuideFollower {
 public:
  static constexpr int ReactionFrames = 10;  // a third of a second at the simulator's 30 frames

  bool Follow(BoardHand& hand);

 private:
  int reacted_ = 0;  // frames the guide's current sight has been seen
};
