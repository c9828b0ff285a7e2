#pragma once

#include <cstdint>

namespace engine {

// Names a running routine. Once the routine ends or is stopped the handle goes stale: the
// runner reports it as not running and ignores a stop through it.
struct RoutineHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 means "no routine"

  constexpr bool IsNull() const { return generation == 0; }
  constexpr bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
