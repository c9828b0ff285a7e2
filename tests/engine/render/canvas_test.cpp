/*
 * Draws on small canvases and checks the result by reading pixels back, by loading a saved PNG or
 * by counting heap allocations. The fixture routes presentation warnings into a list for the
 * length of each test, so a refused draw can be checked by its warning as well as by the untouched
 * pixels. Textures come from an ArtCache built on the same canvas, and each handle pairs a slot
 * index with a generation.
 */
#include "engine/render/canvas.h"

#include "engine/render/art_cache.h"
#include "engine/render/presentation_warnings.h"
#include "engine/render/render_error.h"
#include "engine/render/sample_art.h"
#include "support/allocation_counter.h"
#include "support/test_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
namespace {

// Capture is a free function that cannot reach the fixture, so the lines live in this static list.
// It outlasts each test, which is why SetUp clears it.
std::vector<std::string>& CapturedWarnings() {
  static std::vector<std::string> lines;
  return lines;
}

void Capture(std::string_view line) { CapturedWarnings().emplace_back(line); }

class CanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    CapturedWarnings().clear();
    // Setting a handler returns the one it replaces; it is kept so that TearDown can put it back.
    previous_ = SetPresentationWarningHandler(&Capture);
  }
  void TearDown() override { SetPresentationWarningHandler(previous_); }

  static std::uint32_t PixelAt(Canvas& canvas, int x, int y) {
    int w = 0;
    int h = 0;
    const std::vector<std::uint32_t> pixels = canvas.ReadPixels(&w, &h);
    // Rows follow one another, w pixels each, so x and y must lie inside the canvas. Each call
    // reads back the whole picture.
    return pixels[static_cast<std::size_t>(y * w + x)];
  }

  PresentationWarningHandler previous_ = nullptr;
};

TEST_F(CanvasTest, FillsBackgroundRectsAndBlends) {
  Canvas canvas(64, 32);
  canvas.BeginFrame({10, 20, 30, 255});
  canvas.FillRect({0, 0, 16, 16}, {255, 0, 0, 255});
  canvas.FillRect({32, 0, 16, 16}, {255, 255, 255, 128});
  // Pixels read as alpha, red, green, blue: 0a, 14 and 1e are the 10, 20 and 30 of the background.
  EXPECT_EQ(PixelAt(canvas, 60, 30), 0xff0a141eu);
  EXPECT_EQ(PixelAt(canvas, 4, 4), 0xffff0000u);
  // Half-transparent white over the background lands half-way.
  const std::uint32_t blended = PixelAt(canvas, 40, 4);
  // Red sits in bits 16 to 23. Alpha 128 gives about 10 + 245 * 128 / 255 = 133 against the 132
  // computed here, and the tolerance of 2 absorbs the rounding.
  EXPECT_NEAR(static_cast<int>((blended >> 16) & 0xff), (10 + 255) / 2, 2);
}

// A burst spun behind a level-up is the largest sprite play turns, and it shows rarely: the
// memory for turning a sprite as large as the screen is there from the start.
TEST_F(CanvasTest, TheFirstLargeTurnedSpriteReachesNoHeap) {
  Canvas canvas(64, 64);
  ArtCache art(canvas);
  // The texture is built before counting starts, because only the draw itself has to stay off the
  // heap.
  const TextureHandle burst = art.Texture(art.Register("burst", SampleStar(kWhite, kWhite, 8, 40)));
  const test_support::AllocationCounter allocations;
  canvas.BeginFrame(kBlack);
  EXPECT_TRUE(canvas.DrawTexture(burst, {.centre = {32, 32}, .size = {40, 40}, .rotation_degrees = 30}));
  EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(CanvasTest, StaleTextureHandleIsDetectedAndNotDrawn) {
  Canvas canvas(32, 32);
  ArtCache art(canvas);
  const TextureHandle first = art.Texture(art.Register("dot", SampleCircle(kWhite, 16)));
  ASSERT_TRUE(canvas.IsLive(first));
  ASSERT_TRUE(canvas.ReleaseTexture(first));
  // The freed slot is reused by the next texture; the old handle must not reach it.
  const TextureHandle second = art.Texture(art.Register("star", SampleStar(kWhite, kWhite, 5, 16)));
  EXPECT_EQ(second.index, first.index);
  EXPECT_NE(second.generation, first.generation);
  EXPECT_FALSE(canvas.IsLive(first));
  // Releasing the old handle again must be refused, or it would free the star that now occupies
  // the slot.
  EXPECT_FALSE(canvas.ReleaseTexture(first));

  canvas.BeginFrame(kBlack);
  EXPECT_FALSE(canvas.DrawTexture(first, {.centre = {16, 16}}));
  EXPECT_EQ(PixelAt(canvas, 16, 16), 0xff000000u);
  // The list was empty at the start of the test, so the stale uses above add up to exactly one
  // warning.
  EXPECT_EQ(CapturedWarnings().size(), 1u);
  EXPECT_TRUE(canvas.DrawTexture(second, {.centre = {16, 16}}));
}

TEST_F(CanvasTest, ScreenshotIsAPngOfTheLogicalSize) {
  Canvas canvas(540, 960);
  canvas.BeginFrame({40, 60, 90, 255});
  const test_support::TestFolder folder;
  const std::filesystem::path path = folder.Path() / "canvas_test_shot.png";
  canvas.SaveScreenshot(path.string());
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  // Stops the test on a failed load, since the lines below dereference the surface.
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 540);
  EXPECT_EQ(loaded->h, 960);
  SDL_FreeSurface(loaded);
}

TEST_F(CanvasTest, ScreenshotToAnUnwritablePathThrows) {
  Canvas canvas(8, 8);
  canvas.BeginFrame(kBlack);
  EXPECT_THROW(canvas.SaveScreenshot("/nonexistent-dir/shot.png"), RenderError);
}

}  // namespace
}  // namespace engine
