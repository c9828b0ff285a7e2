/*
 * Takes the smaller axis ratio as scale and halves the leftover space into offsets.
 */
#include "engine/render/letterbox.h"

#include <algorithm>

namespace engine {

Letterbox ComputeLetterbox(int output_w, int output_h, int logical_w, int logical_h) {
  if (output_w <= 0 || output_h <= 0 || logical_w <= 0 || logical_h <= 0) return {};
  // For 540 x 960 in 1080 x 1080, min(2, 1.125) gives 1.125, with offsets 236.25 and 0.
  const float scale = std::min(static_cast<float>(output_w) / static_cast<float>(logical_w),
                               static_cast<float>(output_h) / static_cast<float>(logical_h));
  return {scale, (static_cast<float>(output_w) - static_cast<float>(logical_w) * scale) * 0.5f,
          (static_cast<float>(output_h) - static_cast<float>(logical_h) * scale) * 0.5f};
}

}  // namespace engine
