#pragma once

#include <cstdint>

namespace engine {

// A weak reference to a scene object: a slot index and the slot's generation when the reference
// was taken. Once the object is destroyed the slot's generation moves on and the reference
// resolves to nothing, so a stale reference is detected instead of dereferenced.
struct ObjectRef {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 means "no object"

  constexpr bool IsNull() const { return generation == 0; }
  constexpr bool operator==(const ObjectRef&) const = default;
};

}  // namespace engine
