#pragma once

#include "foundation/vector.h"

// Shared animation, volume and wait values; times in seconds, volumes from 0 to 1.
struct VariablesEnums {
  static constexpr float AnimationDurationFade = 0.5f;
  static constexpr float FillAmountDurationFade = 0.2f;
  static constexpr float AnimationDurationShake = 0.3f;
  static constexpr float VolumeMusicPlayer = 1.0f;
  static constexpr float VolumeSoundPlayer = 0.7f;
  static constexpr float WaitForSeconds = 1.0f;
  static constexpr float WaitForHalfSeconds = 0.5f;
  static constexpr float WaitForDoubleFrame = 0.25f;
  static constexpr Vector3 AnimationShakeLength{0.1f, 0.1f, 0.1f};
};
