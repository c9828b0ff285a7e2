#pragma once

#include "engine/render/draw_types.h"
#include "engine/vec2.h"

namespace engine {

// The flip to draw with once a scale's negative axes have mirrored `flip`.
inline Flip MirroredBy(Flip flip, Vec2 scale) {
  unsigned bits = static_cast<unsigned>(flip);
  if (scale.x < 0) bits ^= static_cast<unsigned>(Flip::Horizontal);
  if (scale.y < 0) bits ^= static_cast<unsigned>(Flip::Vertical);
  return static_cast<Flip>(bits);
}

}  // namespace engine
