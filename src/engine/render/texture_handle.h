#pragma once

#include <cstdint>

namespace engine {

// Names a texture owned by a Canvas. Index 0 means "no texture"; the generation changes each
// time a slot is reused, so a handle kept after its texture was released is recognised as stale
// instead of drawing whatever now lives in the slot.
struct TextureHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool IsNone() const { return index == 0; }
  friend bool operator==(const TextureHandle&, const TextureHandle&) = default;
};

}  // namespace engine
