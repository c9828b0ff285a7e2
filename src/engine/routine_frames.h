#pragma once

#include <cstddef>

namespace engine {

// Storage for routine (coroutine) frames. Frames are kept on free lists by size class when a
// routine ends, so routines started again and again in steady play (laps, self-returning pooled
// effects) stop reaching the heap once each size has been seen. Main thread only, like routines.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace engine
