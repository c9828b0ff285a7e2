/*
 * The tests drive a text cache the way a game's labels do: a slot is created, Set gives it a text
 * and style, and Texture, Size, InkSize or Draw show what came of it. Slots are handles and
 * textures are the shared resource behind them, so the live texture counts tell whether labels
 * share, replace or free pictures. The tests on heap use first warm the cache up and only then
 * create an AllocationCounter, because first renders may allocate while repeated ones may not.
 */
#include "engine/render/text_cache.h"

#include "support/allocation_counter.h"
#include "engine/render/canvas.h"
#include "engine/render/font_locator.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

class TextCacheTest : public testing::Test {
 protected:
  Canvas canvas_{200, 100};
  // The cache is built on canvas_, so it must stay declared after it: members are constructed in
  // this order and destroyed in reverse, which keeps the canvas alive for the cache's whole life.
  TextCache cache_{canvas_, FontSearch{}};
  const TextStyle style_{.size = 20};
};

TEST_F(TextCacheTest, SameTextAndStyleShareOneTexture) {
  const TextSlot coins = cache_.CreateSlot();
  const TextSlot other = cache_.CreateSlot();
  cache_.Set(coins, "1.25K", style_);
  const TextureHandle first = cache_.Texture(coins);
  ASSERT_TRUE(canvas_.IsLive(first));
  cache_.Set(coins, "1.25K", style_);
  EXPECT_EQ(cache_.Texture(coins), first);
  cache_.Set(other, "1.25K", style_);
  EXPECT_EQ(cache_.Texture(other), first);
  // Two slots are in use, yet one texture is counted, because the count is of textures and not of
  // labels.
  EXPECT_EQ(cache_.LiveTextureCount(), 1);
  // A different style is a different picture.
  cache_.Set(other, "1.25K", {.size = 20, .weight = FontWeight::Bold});
  EXPECT_NE(cache_.Texture(other), first);
  // Only the second slot moved to the bold picture. The first still holds the regular one, so that
  // texture must survive and the count becomes two.
  EXPECT_EQ(cache_.LiveTextureCount(), 2);
}

TEST_F(TextCacheTest, ChangedTextRendersAgainAndFreesTheOldTexture) {
  const TextSlot label = cache_.CreateSlot();
  cache_.Set(label, "12", style_);
  const TextureHandle before = cache_.Texture(label);
  // The width has to be read before the next Set, because Size answers for the text the slot holds
  // at that moment.
  const float narrow = cache_.Size(label).x;
  cache_.Set(label, "12345", style_);
  const TextureHandle after = cache_.Texture(label);
  EXPECT_FALSE(canvas_.IsLive(before));
  EXPECT_TRUE(canvas_.IsLive(after));
  EXPECT_GT(cache_.Size(label).x, narrow);
  // This asks the canvas and not the cache, so a texture that the cache had forgotten without
  // freeing it would still be counted here.
  EXPECT_EQ(canvas_.LiveTextureCount(), 1);
}

TEST_F(TextCacheTest, ReleaseUnusedFreesOnlyLabelsNotDrawnSinceTheLastCall) {
  const TextSlot shown = cache_.CreateSlot();
  const TextSlot hidden = cache_.CreateSlot();
  cache_.Set(shown, "Shop", style_);
  cache_.Set(hidden, "Settings", style_);
  cache_.Draw(shown, {});
  cache_.Draw(hidden, {});
  EXPECT_EQ(cache_.ReleaseUnused(), 0);  // both drawn since the start

  cache_.Draw(shown, {});
  // Each call starts a new period. Only the first label was drawn since the previous call, so the
  // one texture freed is that of "Settings".
  EXPECT_EQ(cache_.ReleaseUnused(), 1);
  EXPECT_EQ(cache_.LiveTextureCount(), 1);
  // The label remembers its text and renders it again when it is next drawn.
  EXPECT_TRUE(canvas_.IsLive(cache_.Texture(hidden)));
  EXPECT_EQ(cache_.LiveTextureCount(), 2);
}

TEST_F(TextCacheTest, UnchangedLabelDrawsWithoutAllocating) {
  const TextSlot label = cache_.CreateSlot();
  cache_.Set(label, "Coins: 1.25M", style_);
  canvas_.BeginFrame(kBlack);
  // The first draw comes before the counter starts, so the loop below measures only repeated work
  // on a label that is already rendered.
  cache_.Draw(label, {.position = {100, 50}});
  const test_support::AllocationCounter allocations;
  for (int frame = 0; frame < 100; ++frame) {
    cache_.Set(label, "Coins: 1.25M", style_);
    // The colour goes to Draw and is no part of the style, so a tint that differs from the first
    // draw must not cost an allocation either.
    cache_.Draw(label, {.position = {100, 50}, .color = {255, 220, 0, 255}});
  }
  EXPECT_EQ(allocations.Count(), 0u);
}

// Two counters showing the same changing number share a texture, and a third changes beside
// them; neither rendering nor textures nor the cache's bookkeeping reach the heap once warm.
TEST_F(TextCacheTest, CountersChangingEveryFrameDrawWithoutAllocating) {
  const TextSlot diamonds = cache_.CreateSlot();
  const TextSlot cola = cache_.CreateSlot();
  const TextSlot coins = cache_.CreateSlot();
  const TextStyle counter{.size = 24, .weight = FontWeight::Bold, .outline = 2};
  const auto draw_frame = [&](int value) {
    canvas_.BeginFrame(kBlack);
    for (const TextSlot slot : {diamonds, cola, coins}) {
      // The third slot shows double the number, so at 699 the texts are "699", "699" and "1398",
      // which makes the two live textures expected at the end.
      cache_.Set(slot, std::to_string(slot == coins ? 2 * value : value), counter);
      cache_.Draw(slot, {.position = {100, 50}});
    }
  };
  // The numbers 590 to 599 contain all ten digits, so the measured frames meet no digit for the
  // first time.
  for (int value = 590; value < 600; ++value) draw_frame(value);
  const test_support::AllocationCounter allocations;
  for (int value = 600; value < 700; ++value) draw_frame(value);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(cache_.LiveTextureCount(), 2);
}

// A wave's hit numbers pop in a crowd larger than any before it: with room made at start for the
// busiest play, the labels' slots, entries and textures come from it and not from the heap.
TEST_F(TextCacheTest, ReservedRoomHoldsTheLargestCrowdOfLabelsWithoutAllocating) {
  constexpr int kCrowd = 40;
  const TextStyle number{.size = 20, .weight = FontWeight::Bold, .outline = 2};
  // The digits are written into the caller's buffer and the view points into it, so it is valid
  // only while that buffer lives. For 1039 to_chars ends four characters in, which gives a length
  // of 4. Sixteen characters hold any 32-bit int with its sign, and no string is built that could
  // allocate.
  const auto numberText = [](int value, char (&text)[16]) {
    return std::string_view(text, static_cast<std::size_t>(std::to_chars(text, text + 16, value).ptr - text));
  };
  {  // the glyphs and the raster's own memory, as the first frames of play make them
    const TextSlot warm = cache_.CreateSlot();
    cache_.Set(warm, "+1234567890", number);
    cache_.Draw(warm, {});
    cache_.DestroySlot(warm);
  }
  cache_.Reserve(kCrowd);
  std::vector<TextSlot> crowd;
  // The test's own vector gets its room before the counter starts, or its growth would be counted
  // against the cache.
  crowd.reserve(kCrowd);
  const test_support::AllocationCounter allocations;
  for (int frame = 0; frame < 3; ++frame) {
    canvas_.BeginFrame(kBlack);
    if (frame == 0) {
      for (int i = 0; i < kCrowd; ++i) crowd.push_back(cache_.CreateSlot());
    }
    for (int i = 0; i < kCrowd; ++i) {
      char text[16];
      // The frames show 0 to 39, 1000 to 1039 and 2000 to 2039. No two texts are equal, so nothing
      // is shared, and all 40 labels need a new texture in each frame while the old ones give way.
      cache_.Set(crowd[static_cast<std::size_t>(i)], numberText(1000 * frame + i, text), number);
      cache_.Draw(crowd[static_cast<std::size_t>(i)], {.position = {100, 50}});
    }
  }
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(cache_.LiveTextureCount(), kCrowd);
}

TEST_F(TextCacheTest, DestroyedSlotIsStaleAndEmptyTextDrawsNothing) {
  const TextSlot label = cache_.CreateSlot();
  cache_.Set(label, "Bye", style_);
  cache_.Texture(label);
  cache_.DestroySlot(label);
  EXPECT_EQ(cache_.LiveTextureCount(), 0);
  // False means that the handle is stale. The empty but living slot at the end of this test draws
  // nothing either, and there Draw returns true.
  EXPECT_FALSE(cache_.Draw(label, {}));
  const TextSlot reused = cache_.CreateSlot();
  // The index is handed out again after DestroySlot, so an index alone does not tell an old handle
  // from a new one.
  EXPECT_EQ(reused.index, label.index);
  EXPECT_TRUE(cache_.Texture(reused).IsNone());  // a new slot starts empty
  EXPECT_TRUE(cache_.Draw(reused, {}));
}

TEST_F(TextCacheTest, OutlineWidensTheLabelOnEverySide) {
  const TextSlot plain = cache_.CreateSlot();
  const TextSlot outlined = cache_.CreateSlot();
  cache_.Set(plain, "+125", style_);
  cache_.Set(outlined, "+125", {.size = 20, .outline = 2});
  // An outline of 2 adds 2 pixels on the left and 2 on the right, and likewise above and below,
  // hence 4 in each direction.
  EXPECT_FLOAT_EQ(cache_.Size(outlined).x, cache_.Size(plain).x + 4);
  EXPECT_FLOAT_EQ(cache_.Size(outlined).y, cache_.Size(plain).y + 4);
  EXPECT_NE(cache_.Texture(outlined), cache_.Texture(plain));
}

TEST_F(TextCacheTest, WrappedTextGrowsDownwards) {
  const TextSlot line = cache_.CreateSlot();
  const TextSlot wrapped = cache_.CreateSlot();
  const char* text = "Not enough coins to buy this plane";
  cache_.Set(line, text, style_);
  cache_.Set(wrapped, text, {.size = 20, .wrap_width = 120});
  EXPECT_LE(cache_.Size(wrapped).x, 120);
  EXPECT_GT(cache_.Size(wrapped).y, 2 * cache_.Size(line).y);
}

// A wrapped label spans its whole wrap width; its ink is as wide as its widest line.
TEST_F(TextCacheTest, TheInkOfAWrappedTextIsItsWidestLine) {
  const TextSlot word = cache_.CreateSlot();
  const TextSlot wrappedWord = cache_.CreateSlot();
  const TextSlot wrapped = cache_.CreateSlot();
  cache_.Set(word, "copied!", {.size = 20});
  cache_.Set(wrappedWord, "copied!", {.size = 20, .wrap_width = 300});
  cache_.Set(wrapped, "Not enough coins to buy this plane", {.size = 20, .wrap_width = 120});
  EXPECT_FLOAT_EQ(cache_.Size(wrappedWord).x, 300);
  EXPECT_FLOAT_EQ(cache_.InkSize(wrappedWord).x, cache_.Size(word).x);
  EXPECT_FLOAT_EQ(cache_.InkSize(wrappedWord).y, cache_.Size(wrappedWord).y);
  EXPECT_EQ(cache_.InkSize(word), cache_.Size(word)) << "one line: the ink is the label";
  // The lower bound is half the wrap width, so an ink width of zero or of one short word would not
  // pass.
  EXPECT_GT(cache_.InkSize(wrapped).x, 60);
  EXPECT_LE(cache_.InkSize(wrapped).x, 120);
}

}  // namespace
}  // namespace engine
