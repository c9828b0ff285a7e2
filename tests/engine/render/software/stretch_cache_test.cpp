#include "engine/render/software/stretch_cache.h"

#include "support/allocation_counter.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::software {
namespace {

class StretchCacheTest : public testing::Test {
 protected:
  ConstPixelSpan Texels() const { return {texels_.data(), 16, 16, 16}; }
  std::vector<std::uint32_t> texels_ = std::vector<std::uint32_t>(16 * 16, 0xff336699u);
  StretchCache cache_;
  const TextureHandle texture_{1, 1};
};

TEST_F(StretchCacheTest, KeepsAStretchFromItsSecondRequestUntilItGoesUnusedForAboutASecond) {
  cache_.Get(texture_, Texels(), {0, 0, 16, 16}, 40, 30);
  EXPECT_EQ(cache_.Count(), 0) << "a size seen once may never come again";
  cache_.NextFrame();
  const ConstPixelSpan first = cache_.Get(texture_, Texels(), {0, 0, 16, 16}, 40, 30);
  EXPECT_EQ(cache_.Count(), 1);
  for (int frame = 0; frame < 100; ++frame) {
    cache_.NextFrame();
    EXPECT_EQ(cache_.Get(texture_, Texels(), {0, 0, 16, 16}, 40, 30).data, first.data) << "frame " << frame;
  }
  for (int request = 0; request < 2; ++request) cache_.Get(texture_, Texels(), {0, 0, 8, 8}, 20, 20);
  EXPECT_EQ(cache_.Count(), 2);
  // The second one is still drawn; the first is dropped a second after its last use.
  for (int frame = 0; frame < 90; ++frame) {
    cache_.NextFrame();
    cache_.Get(texture_, Texels(), {0, 0, 8, 8}, 20, 20);
  }
  EXPECT_EQ(cache_.Count(), 1);
}

// A pulsing button is drawn at a size that changes every frame; once its sizes are kept, or
// their memory serves the next ones, the pulse reaches the heap no more.
TEST_F(StretchCacheTest, APulsingSizeStopsAllocatingOnceWarm) {
  const auto pulse = [this](int frame) {
    cache_.NextFrame();
    const int size = 40 + (frame % 50 < 25 ? frame % 50 : 50 - frame % 50);
    cache_.Get(texture_, Texels(), {0, 0, 16, 16}, size, size);
  };
  for (int frame = 0; frame < 300; ++frame) pulse(frame);
  const test_support::AllocationCounter allocations;
  for (int frame = 300; frame < 1000; ++frame) pulse(frame);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_LE(cache_.Count(), 26);
}

// A full wave under fire: a few dozen sprites at steady sizes, and every frame a dozen hit
// numbers and punched enemies at sizes never asked for again. The one-off sizes neither push the
// steady stretches out (they are not stretched again) nor reach the heap.
TEST_F(StretchCacheTest, OneOffSizesKeepNothingAndLeaveTheSteadyStretchesKept) {
  constexpr int kSteady = 40;
  constexpr int kOneOffsPerFrame = 12;
  std::vector<const std::uint32_t*> steady(kSteady);
  const auto frame = [&](int number) {
    cache_.NextFrame();
    for (int sprite = 0; sprite < kSteady; ++sprite) {
      steady[sprite] = cache_.Get(texture_, Texels(), {0, 0, 16, 16}, 20 + sprite, 30).data;
    }
    for (int pop = 0; pop < kOneOffsPerFrame; ++pop) {
      const int unique = number * kOneOffsPerFrame + pop;
      cache_.Get(texture_, Texels(), {0, 0, 16, 16}, 10 + unique % 97, 10 + unique / 97 % 89);
    }
  };
  for (int number = 0; number < 10; ++number) frame(number);
  const std::vector<const std::uint32_t*> kept = steady;
  const test_support::AllocationCounter allocations;
  for (int number = 10; number < 600; ++number) frame(number);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(steady, kept) << "a steady stretch was dropped and made again";
  EXPECT_EQ(cache_.Count(), kSteady);
}

// A crowded wave keeps more stretches in use at once than the cache holds, at sizes of every
// kind: each new one takes the place of the least recently used one whose memory fits it, so a
// full cache that keeps turning over reaches the heap no more.
TEST_F(StretchCacheTest, AFullCacheTurningOverReusesMemoryThatFits) {
  constexpr int kNewPerFrame = 8;  // each in use for a few frames: more than the cache holds
  const auto frame = [this](int number) {
    cache_.NextFrame();
    for (int i = 0; i < kNewPerFrame; ++i) {
      const int key = number * kNewPerFrame + i;
      const TextureHandle texture{static_cast<std::uint32_t>(key + 1), 1};
      const int size = 10 + 10 * (key % 5);
      for (int request = 0; request < 2; ++request) cache_.Get(texture, Texels(), {0, 0, 16, 16}, size, size);
    }
  };
  for (int number = 0; number < 60; ++number) frame(number);
  const test_support::AllocationCounter allocations;
  for (int number = 60; number < 200; ++number) frame(number);
  EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace engine::software
