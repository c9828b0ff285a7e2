/*
 * Checks the two random sources. SeededRandom is tested for a repeatable bit sequence, for its
 * bounds and for an even spread; ScriptedRandom replays a listed series of draws, which lets a
 * test choose each outcome. Integer ranges leave out the top, while float ranges may reach both
 * ends.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>

namespace engine {
namespace {

TEST(SeededRandom, SameSeedGivesTheSameKnownSequence) {
  SeededRandom random(42);
  // Fixed forever: saved replays and balance runs depend on these exact bits.
  const std::uint32_t expected[] = {0x69e85a2a, 0xf843fad0, 0x0105185f, 0x8a1f1ea6, 0xa66be2a9};
  for (const std::uint32_t bits : expected) EXPECT_EQ(random.NextBits(), bits);
  random.Seed(42);
  EXPECT_EQ(random.NextBits(), expected[0]);
  SeededRandom other(43);
  EXPECT_NE(other.NextBits(), expected[0]);
}

TEST(SeededRandom, IntegerRangesExcludeTheTop) {
  struct Case {
    int min;
    int maxExclusive;
  };
  // From INT_MIN to INT_MAX the width is 4294967295, which overflows an int; {0, 1} and {-10, -9}
  // leave a single possible value.
  const Case cases[] = {{0, 8}, {-3, 2}, {0, 1}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {-10, -9}};
  SeededRandom random(7);
  for (const Case& c : cases) {
    for (int i = 0; i < 2000; ++i) {
      const int value = random.Range(c.min, c.maxExclusive);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.maxExclusive);
    }
  }
  // An empty or reversed integer range gives the minimum instead of failing.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 3), 5);
}

TEST(SeededRandom, IntegerRangeIsUniform) {
  SeededRandom random(1);
  std::array<int, 10> counts{};
  constexpr int draws = 200000;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(random.Range(0, 10))];
  // Each count should be near 20000, give or take 1000. The seed is fixed, so the result does not
  // vary between runs.
  for (const int count : counts) EXPECT_NEAR(count, draws / 10, draws / 10 / 20);  // within 5 %
}

TEST(SeededRandom, FloatsStayBetweenTheEnds) {
  struct Case {
    float min;
    float max;
  };
  // {2, 1} is reversed on purpose: float ranges accept their ends in either order, which is why
  // the bounds below are sorted first.
  const Case cases[] = {{0, 1}, {-0.1f, 0.3f}, {0.8f, 1}, {2, 1}, {1, 1}, {-1e30f, 1e30f}};
  SeededRandom random(3);
  for (const Case& c : cases) {
    const float low = std::min(c.min, c.max);
    const float high = std::max(c.min, c.max);
    for (int i = 0; i < 2000; ++i) {
      const float value = random.Range(c.min, c.max);
      ASSERT_GE(value, low);
      ASSERT_LE(value, high);
    }
  }
  double sum = 0;
  for (int i = 0; i < 100000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    sum += value;
  }
  EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(ScriptedRandom, MapsEachDrawOntoTheRequestedRange) {
  // The draws are used up in order, one for each call with a non-empty range, so adding or
  // removing a call below shifts every later result.
  ScriptedRandom random({0.0f, 0.5f, 1.0f, 0.0f, 1.0f, 0.25f, 1.0f, 0.3f});
  EXPECT_EQ(random.Range(0, 8), 0);
  // A draw of 0.5 over eight values gives 0.5 * 8 = 4.
  EXPECT_EQ(random.Range(0, 8), 4);
  EXPECT_EQ(random.Range(0, 8), 7);  // the top stays excluded even for a draw of 1
  EXPECT_FLOAT_EQ(random.Range(-2.0f, 2.0f), -2.0f);
  EXPECT_FLOAT_EQ(random.Range(-2.0f, 2.0f), 2.0f);
  EXPECT_FLOAT_EQ(random.Value(), 0.25f);
  EXPECT_EQ(random.Range(INT_MIN, INT_MAX), INT_MAX - 1);
  EXPECT_EQ(random.Range(3, 3), 3);  // an empty range uses no draw
  EXPECT_EQ(random.Remaining(), 1u);
  EXPECT_FLOAT_EQ(random.Value(), 0.3f);
  // The script is now used up; a further draw throws instead of starting over.
  EXPECT_THROW(random.Value(), std::logic_error);
  // Draws must lie between 0 and 1, so 1.5 is refused when it is pushed.
  EXPECT_THROW(random.Push(1.5f), std::invalid_argument);
}

}  // namespace
}  // namespace engine
