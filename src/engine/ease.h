#pragma once

#include <cstdint>

namespace engine {

// The shape of a tween's progress over its duration.
enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,  // the default: quick start, gentle stop
  InOutQuad,
  InCubic,
  OutCubic,
  InSine,
  OutSine,
  InBack,   // pulls back below the start before leaving
  OutBack,  // overshoots the end, then settles on it
};

// The eased progress for linear progress t; 0 maps to 0 and 1 to 1 exactly, t outside [0, 1] is
// clamped. The back eases leave [0, 1] in between.
float ApplyEase(Ease ease, float t);

}  // namespace engine
