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

TEST_F(StretchCacheTest, KeepsAStretchUntilItGoesUnusedForAboutASecond) {
  const ConstPixelSpan first = cache_.Get(texture_, Texels(), {0, 0, 16, 16}, 40, 30);
  for (int frame = 0; frame < 100; ++frame) {
    cache_.NextFrame();
    EXPECT_EQ(cache_.Get(texture_, Texels(), {0, 0, 16, 16}, 40, 30).data, first.data) << "frame " << frame;
  }
  cache_.Get(texture_, Texels(), {0, 0, 8, 8}, 20, 20);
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

}  // namespace
}  // namespace engine::software
