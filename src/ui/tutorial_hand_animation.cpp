/*
 * Turns a clip name into a pressing flag, and while that flag is set advances a looping clock that
 * drives the hand's scale and turn together through one depth value.
 */
#include "ui/tutorial_hand_animation.h"

#include <cmath>
#include <algorithm>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "ui/tutorial_manager.h"

bool TutorialHandAnimation::Play(std::string_view clip) {
  if (clip == TutorialManager::ClipPress) {
    pressing_ = true;
  } else if (clip == TutorialManager::ClipNormal) {
    pressing_ = false;
  } else {
    // Leaves before the clock and the pose are touched, so an unknown name does not disturb the
    // running clip.
    return false;
  }
  time_ = 0.0f;
  Pose(0.0f);
  return true;
}

void TutorialHandAnimation::Update() {
  if (!pressing_) return;
  time_ = std::fmod(time_ + time().deltaTime, PressCycleSeconds);
  // A quick dip and a slower lift: the press reads as a tap, not a pulse.
  const float phase = time_ / PressCycleSeconds;
  // Phase 0.15 gives depth 0.5, 0.3 gives 1, 0.5 gives 0.5, and from 0.7 on the hand rests at 0.
  const float depth = phase < 0.3f ? phase / 0.3f : std::max(0.0f, 1.0f - (phase - 0.3f) / 0.4f);
  Pose(depth);
}

void TutorialHandAnimation::Pose(float depth) {
  const float scale = 1.0f + (PressedScale - 1.0f) * depth;
  transform().SetLocalScale({scale, scale});
  transform().SetLocalRotation(PressedTurnDegrees * depth);
}
