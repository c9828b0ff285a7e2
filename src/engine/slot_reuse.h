#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Takes a free slot index for reuse, or appends a default slot when none is free. Objects,
// routines and tweens keep their slots in vectors like this so steady play stops allocating.
template <class Slot>
std::uint32_t TakeSlot(std::vector<Slot>& slots, std::vector<std::uint32_t>& freeSlots) {
  if (!freeSlots.empty()) {
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return index;
  }
  slots.emplace_back();
  return static_cast<std::uint32_t>(slots.size() - 1);
}

}  // namespace engine
