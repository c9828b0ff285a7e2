#include "engine/routine_frames.h"

#include <algorithm>
#include <array>
#include <new>

#include <sanitizer/asan_interface.h>

namespace engine {
namespace {

// Frames up to this size are kept for reuse, in classes of kClassBytes; larger ones are rare
// enough to go to the heap every time.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 64;  // up to 4 KiB

struct FreeFrame {
  FreeFrame* next;
};

// When a class has no frame kept, it grows by as many frames as it has made so far (up to
// kMostGrowth at once): a game that keeps reaching new numbers of routines alive at once then
// reaches the heap a few times, not at every new record.
constexpr std::size_t kMostGrowth = 64;

std::array<FreeFrame*, kClasses> freeFrames{};
std::array<std::size_t, kClasses> framesMade{};

std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

// The part of a kept frame past its link. It is poisoned while the frame is kept, so a routine that
// outlived its frame shows up under the sanitizer; the link stays readable so that the leak checker
// can follow the list.
void* Body(FreeFrame* frame) { return reinterpret_cast<char*>(frame) + sizeof(FreeFrame); }
std::size_t BodySize(std::size_t sizeClass) { return (sizeClass + 1) * kClassBytes - sizeof(FreeFrame); }

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClasses) return ::operator new(size);
  if (FreeFrame* frame = freeFrames[sizeClass]) {
    ASAN_UNPOISON_MEMORY_REGION(Body(frame), BodySize(sizeClass));
    freeFrames[sizeClass] = frame->next;
    return frame;
  }
  const std::size_t bytes = (sizeClass + 1) * kClassBytes;
  const std::size_t spares = std::min(framesMade[sizeClass], kMostGrowth);
  for (std::size_t i = 0; i < spares; ++i) FreeRoutineFrame(::operator new(bytes), size);
  framesMade[sizeClass] += spares + 1;
  return ::operator new(bytes);
}

void FreeRoutineFrame(void* memory, std::size_t size) noexcept {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClasses) {
    ::operator delete(memory);
    return;
  }
  auto* frame = static_cast<FreeFrame*>(memory);
  frame->next = freeFrames[sizeClass];
  freeFrames[sizeClass] = frame;
  ASAN_POISON_MEMORY_REGION(Body(frame), BodySize(sizeClass));
}

}  // namespace engine
