#pragma once

#include <cstdint>

namespace engine {

// Names something that lives in a reusable slot: the slot's index and its generation when the
// handle was taken. When the thing ends, the slot's generation moves on, so a kept handle is
// recognised as stale instead of reaching whatever later lives in the slot. The tag keeps the
// kinds of handle apart.
template <class Tag>
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 means "nothing"

  constexpr bool IsNull() const { return generation == 0; }
  constexpr bool operator==(const Handle&) const = default;
};

}  // namespace engine
