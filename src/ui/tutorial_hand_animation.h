#pragma once

#include <string_view>

#include "engine/component.h"

// The hand pointer's two clips, played by name on its own object's scale and turn: "hand_press"
// taps again and again (the hand dips into the screen and lifts), "hand_normal" holds it still.
class TutorialHandAnimation final : public engine::Component {
 public:
  static constexpr float PressCycleSeconds = 0.8f;  // one dip and lift
  static constexpr float PressedScale = 0.82f;      // the hand's size at the bottom of a dip
  static constexpr float PressedTurnDegrees = -8.0f;

  // Plays the clip of that name from its start; false, leaving the hand as it is, when there is none.
  bool Play(std::string_view clip);
  bool IsPressing() const { return pressing_; }

  void Update() override;

 private:
  void Pose(float depth);  // 0 lifted .. 1 pressed

  bool pressing_ = false;
  float time_ = 0.0f;  // s into the press cycle
};
