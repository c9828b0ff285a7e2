#include "engine/render/art_cache.h"

#include "support/allocation_counter.h"
#include "engine/render/art_raster.h"
#include "engine/render/canvas.h"
#include "engine/render/sample_art.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

std::uint32_t PixelOf(SDL_Surface* surface, int x, int y) {
  return static_cast<const std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

TEST(ArtCache, BuildsOnFirstUseAndKeepsTheTextureWhileUsed) {
  Canvas canvas(16, 16);
  ArtCache art(canvas);
  const ArtId star = art.Register("star", SampleStar(kWhite, kWhite));
  EXPECT_EQ(art.Find("star"), star);
  EXPECT_TRUE(art.Find("moon").IsNone());
  EXPECT_EQ(art.LiveTextureCount(), 0);  // nothing built until drawn
  const TextureHandle first = art.Texture(star);
  EXPECT_EQ(art.Texture("star"), first);
  EXPECT_EQ(canvas.TextureSize(first).width, 64);
  EXPECT_EQ(art.ReleaseUnused(), 0);  // used since the start
  EXPECT_EQ(art.Texture(star), first);
  EXPECT_TRUE(art.Texture(ArtId{99}).IsNone());
}

TEST(ArtCache, SteadyDrawsAllocateNothing) {
  Canvas canvas(64, 64);
  ArtCache art(canvas);
  const ArtId plane = art.Register("plane", SamplePlane(kWhite, kWhite));
  const auto draw_frame = [&] {
    canvas.BeginFrame(kBlack);
    canvas.DrawTexture(art.Texture(plane), {.centre = {32, 32}, .size = {32, 32}, .rotation_degrees = 5});
    canvas.FillRect({0, 0, 8, 8}, kWhite);
  };
  // The texture, the memory of the turned copy and the kept stretch (kept from its second
  // request) are made.
  for (int frame = 0; frame < 2; ++frame) draw_frame();
  const test_support::AllocationCounter allocations;
  for (int frame = 0; frame < 100; ++frame) draw_frame();
  EXPECT_EQ(allocations.Count(), 0u);
}

TEST(ArtCache, ReleaseUnusedFreesIdleArtWhichComesBackOnDemand) {
  Canvas canvas(16, 16);
  ArtCache art(canvas);
  const ArtId idle = art.Register("idle", SampleCircle(kWhite, 16));
  const ArtId busy = art.Register("busy", SampleCircle(kBlack, 16));
  const TextureHandle idle_texture = art.Texture(idle);
  art.Texture(busy);
  art.ReleaseUnused();  // both were used: nothing goes, the marks are cleared
  art.Texture(busy);
  EXPECT_EQ(art.ReleaseUnused(), 1);
  EXPECT_FALSE(canvas.IsLive(idle_texture));
  EXPECT_EQ(art.LiveTextureCount(), 1);
  EXPECT_TRUE(canvas.IsLive(art.Texture(idle)));
}

// An enemy kind leaves with its wave and returns with a later one, clean-ups in between: rebuilt
// once when it first comes back, it stays through the clean-ups after that and its later
// returns cost the heap nothing. Art that never comes back is still let go.
TEST(ArtCache, ArtThatComesBackAfterACleanUpIsKeptByTheLaterOnes) {
  Canvas canvas(64, 64);
  ArtCache art(canvas);
  const ArtId enemy = art.Register("enemy", SamplePlane(kWhite, kBlack));
  const ArtId panel = art.Register("panel", SampleCircle(kWhite, 16));
  const auto wave = [&] {
    canvas.BeginFrame(kBlack);
    canvas.DrawTexture(art.Texture(enemy), {.centre = {32, 32}, .size = {32, 32}});
  };
  art.Texture(panel);
  wave();
  art.ReleaseUnused();
  EXPECT_EQ(art.ReleaseUnused(), 2) << "neither was drawn since the last clean-up";
  wave();  // the enemy returns: rebuilt
  const auto leaveAndReturn = [&] {
    for (int sweep = 0; sweep < 3; ++sweep) art.ReleaseUnused();
    wave();
  };
  leaveAndReturn();  // the memory the draw itself uses is warm
  const test_support::AllocationCounter allocations;
  for (int cycle = 0; cycle < 5; ++cycle) leaveAndReturn();
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(art.LiveTextureCount(), 1) << "the panel, never drawn again, stays released";
}

// Behind the loading screen the art is made a slice at a time; art made so stays through every
// clean-up, so that an enemy kind first shown long into play costs its frame no heap.
TEST(ArtCache, PreparedArtIsMadeInSlicesAndKeptThroughTheCleanUps) {
  Canvas canvas(128, 128);
  ArtCache art(canvas);
  EXPECT_EQ(art.Prepare(1), 1.0f) << "nothing registered, nothing to wait for";
  const ArtId enemy = art.Register("enemy", SamplePlane(kWhite, kBlack));  // 128 x 128 texels
  art.Register("coin", SampleCircle(kWhite, 16));
  art.Register("boss", SampleCircle(kBlack, 64));
  EXPECT_FLOAT_EQ(art.Prepare(1), 1.0f / 3.0f) << "at least one shape a slice";
  EXPECT_FLOAT_EQ(art.Prepare(16 * 16 + 1), 1.0f) << "the slice goes on until its texels are spent";
  EXPECT_EQ(art.LiveTextureCount(), 3);
  for (int sweep = 0; sweep < 3; ++sweep) EXPECT_EQ(art.ReleaseUnused(), 0) << "sweep " << sweep;
  const test_support::AllocationCounter allocations;
  canvas.BeginFrame(kBlack);
  canvas.DrawTexture(art.Texture(enemy), {.centre = {64, 64}, .size = {128, 128}});
  EXPECT_EQ(allocations.Count(), 0u);
}

TEST(ArtCache, RegisteringANameAgainReplacesTheShapeUnderTheSameId) {
  Canvas canvas(16, 16);
  ArtCache art(canvas);
  const ArtId id = art.Register("badge", SampleCircle(kWhite, 16));
  const TextureHandle old_texture = art.Texture(id);
  EXPECT_EQ(art.Register("badge", SampleCircle(kWhite, 32)), id);
  EXPECT_FALSE(canvas.IsLive(old_texture));
  EXPECT_EQ(art.Width(id), 32);
  EXPECT_EQ(canvas.TextureSize(art.Texture(id)).width, 32);
}

TEST(ArtRaster, EdgesAreSmoothAndColoursStayStraight) {
  // A half-transparent red square over nothing keeps its colour (no dark fringe), and the edge
  // of a disc gets partial coverage from the supersampling.
  const ArtShape square{.width = 8, .height = 8, .layers = {RoundedRectLayer{.rect = {0, 0, 8, 8},
                                                                              .corner_radius = 0,
                                                                              .top = {255, 0, 0, 128},
                                                                              .bottom = {255, 0, 0, 128}}}};
  const SurfacePtr flat = RasterizeShape(square, 4);
  const std::uint32_t inside = PixelOf(flat.get(), 4, 4);
  EXPECT_EQ(inside & 0xffffffu, 0xff0000u);
  EXPECT_NEAR(static_cast<int>(inside >> 24), 128, 1);  // SDL's blend rounds by a step

  const SurfacePtr disc = RasterizeShape(SampleCircle(kWhite, 32), 4);
  const std::uint32_t centre = PixelOf(disc.get(), 16, 16);
  EXPECT_EQ(centre >> 24, 255u);
  bool partial_edge = false;
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t alpha = PixelOf(disc.get(), i, i) >> 24;  // along the diagonal
    partial_edge = partial_edge || (alpha > 0 && alpha < 255);
  }
  EXPECT_TRUE(partial_edge);
}

}  // namespace
}  // namespace engine
