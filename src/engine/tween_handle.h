#pragma once

#include <cstdint>

namespace engine {

// Names a running tween. Once the tween ends, is killed or its object is destroyed the handle goes
// stale: the tween system reports it as inactive and ignores operations through it.
struct TweenHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 means "no tween"

  constexpr bool IsNull() const { return generation == 0; }
  constexpr bool operator==(const TweenHandle&) const = default;
};

}  // namespace engine
