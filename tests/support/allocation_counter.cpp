#include "support/allocation_counter.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define SQUADRON_COUNT_THROUGH_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SQUADRON_COUNT_THROUGH_SANITIZER 1
#endif
#endif

namespace {

// Plain zero-initialised data: reading it needs no thread-local constructor, so the allocator may
// touch it at any moment of a thread's life.
thread_local std::size_t allocations = 0;

}  // namespace

#if defined(SQUADRON_COUNT_THROUGH_SANITIZER)

// The sanitizer owns malloc and new; it calls this hook for every block it hands out, whichever
// function asked for it. GCC ships no header for the hook's installer, so it is declared here.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

void CountAllocation(const volatile void*, std::size_t) { ++allocations; }
void IgnoreFree(const volatile void*) {}

void StartCounting() {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree) != 0;
  (void)installed;
}

}  // namespace

#else

// Without a sanitizer the program's own malloc family comes first in symbol lookup, so these
// definitions also serve every shared library; each counts, then hands the call to glibc.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) noexcept {
  ++allocations;
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  ++allocations;
  return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
  ++allocations;
  return __libc_realloc(memory, size);
}

void* reallocarray(void* memory, std::size_t count, std::size_t size) noexcept {
  std::size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(memory, bytes);
}

void free(void* memory) noexcept { __libc_free(memory); }

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  ++allocations;
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
  const bool power_of_two = alignment != 0 && (alignment & (alignment - 1)) == 0;
  if (!power_of_two || alignment % sizeof(void*) != 0) return EINVAL;
  void* block = memalign(alignment, size);
  if (block == nullptr) return ENOMEM;
  *memory = block;
  return 0;
}

void* valloc(std::size_t size) noexcept {
  ++allocations;
  return __libc_valloc(size);
}

void* pvalloc(std::size_t size) noexcept {
  ++allocations;
  return __libc_pvalloc(size);
}
}  // extern "C"

namespace {

void StartCounting() {}

}  // namespace

#endif

namespace engine::test_support {

AllocationCounter::AllocationCounter() : start_((StartCounting(), allocations)) {}

std::size_t AllocationCounter::Count() const { return allocations - start_; }

}  // namespace engine::test_support
