// A HUD-like frame drawn headless: the pixels must be the same on every run, so golden
// screenshots of the game can be compared byte for byte.

#include "engine/render/art_cache.h"
#include "engine/render/canvas.h"
#include "engine/render/font_locator.h"
#include "engine/render/sample_art.h"
#include "engine/render/shape_mesh.h"
#include "engine/render/text_cache.h"
#include "support/shot_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

// Folds a frame into 64 bits, so a mismatch prints two numbers instead of half a million pixels.
// The multiplication after each byte makes the order of the pixels count, and its overflow simply
// wraps because the type is unsigned.
std::uint64_t Fnv1a(const std::vector<std::uint32_t>& pixels) {
  std::uint64_t hash = 1469598103934665603ull;
  for (std::uint32_t pixel : pixels) {
    // Takes the bytes by shifting, lowest first, so the hash of given pixel values does not depend
    // on the machine's byte order.
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (pixel >> shift) & 0xffu;
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

// Draws one frame with every kind of call and returns its pixels.
std::vector<std::uint32_t> DrawHudFrame(const std::filesystem::path& screenshot = {}) {
  // Declared before the two caches that are built on it, so it is also destroyed after them.
  Canvas canvas(540, 960);
  ArtCache art(canvas);
  TextCache texts(canvas, FontSearch{});
  const ArtId plane = art.Register("plane", SamplePlane({200, 60, 50, 255}, {230, 200, 70, 255}));
  const ArtId coin = art.Register("coin", SampleCircle({250, 190, 40, 255}, 48));
  const ArtId star = art.Register("star", SampleStar({255, 250, 210, 255}, {250, 170, 20, 255}));
  // The radius of 12 is half the height of 24, which makes both ends of the bar half circles.
  const ArtId bar = art.Register("bar", ArtShape{.width = 300, .height = 24, .layers = {RoundedRectLayer{
                                                     .rect = {0, 0, 300, 24},
                                                     .corner_radius = 12,
                                                     .top = {120, 230, 120, 255},
                                                     .bottom = {40, 150, 60, 255}}}});
  const ArtId panel = art.Register("panel", ArtShape{.width = 48, .height = 48, .layers = {RoundedRectLayer{
                                                         .rect = {0, 0, 48, 48},
                                                         .corner_radius = 16,
                                                         .top = {250, 250, 255, 230},
                                                         .bottom = {200, 210, 235, 230}}}});
  const TextSlot coins = texts.CreateSlot();
  const TextSlot level = texts.CreateSlot();
  const TextSlot tip = texts.CreateSlot();
  texts.Set(coins, "1.25M", {.size = 32, .weight = FontWeight::Bold, .outline = 2});
  texts.Set(level, "12", {.size = 22, .weight = FontWeight::Bold});
  texts.Set(tip, "Merge two planes of the same level to build a better one", {.size = 20, .wrap_width = 420});

  canvas.BeginFrame({34, 48, 84, 255});
  // A sky gradient from geometry with per-vertex colours.
  const Vertex sky[] = {{{0, 0}, {70, 110, 170, 255}, {}},
                        {{540, 0}, {70, 110, 170, 255}, {}},
                        {{540, 480}, {34, 48, 84, 255}, {}},
                        {{0, 480}, {34, 48, 84, 255}, {}}};
  // Two triangles that share the diagonal from corner 0 to corner 2 cover the whole quad.
  const int sky_indices[] = {0, 1, 2, 0, 2, 3};
  canvas.DrawGeometry(sky, sky_indices);
  canvas.FillRect({0, 0, 540, 90}, {0, 0, 0, 120});
  canvas.DrawTexture(art.Texture(coin), {.centre = {50, 45}});
  texts.Draw(coins, {.position = {84, 45}, .pivot = {0, 0.5f}, .color = {255, 230, 120, 255}});
  canvas.DrawTexture(art.Texture(star), {.centre = {470, 45}, .size = {56, 56}});
  texts.Draw(level, {.position = {470, 47}, .color = {90, 50, 0, 255}});
  // The dark trough under the bar: the bar's 300 x 24 around (270, 122) starts at 270 - 150 = 120
  // and 122 - 12 = 110, exactly this rectangle. With 0.62 filled, 186 of the 300 are bar and the
  // trough shows in the rest.
  canvas.FillRect({120, 110, 300, 24}, {0, 0, 0, 160});
  canvas.DrawTexture(art.Texture(bar), {.centre = {270, 122}, .fill = Fill::FromLeft, .fill_amount = 0.62f});
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Centres run from 90 to 450 across and from 560 to 820 down. The 104-wide slots therefore
      // leave gaps of 16 between columns and 26 between rows, and the grid ends at 872.
      const PointF centre{90 + 120 * static_cast<float>(column), 560 + 130 * static_cast<float>(row)};
      ShapeMesh slot;
      AppendLayer(slot, RoundedRectLayer{.rect = RectF::Centred(centre, {104, 104}),
                                         .corner_radius = 16,
                                         .top = {255, 255, 255, 40},
                                         .bottom = {255, 255, 255, 20}});
      canvas.DrawGeometry(slot.vertices, slot.indices);
      // The angle goes from -20 degrees (column 0, row 2) to 30 (column 3, row 0) and is 0 where
      // column equals row, so turned and unturned copies, plain and mirrored, all take part in the
      // hash.
      canvas.DrawTexture(art.Texture(plane), {.centre = centre,
                                              .size = {96, 96},
                                              .rotation_degrees = 10.0f * static_cast<float>(column - row),
                                              .flip = column % 2 == 0 ? Flip::None : Flip::Horizontal});
    }
  }
  // The border of 18 texels holds the whole corner radius of 16, so the rounding stays out of the
  // stretched middle, which is 48 - 2 * 18 = 12 texels wide. Border texels and border size are
  // equal, so corners keep their scale.
  canvas.DrawNineSlice(art.Texture(panel), {.dest = {40, 270, 460, 120}, .border_texels = 18, .border_size = 18});
  // The position is the panel's centre: 40 + 460 / 2 = 270 and 270 + 120 / 2 = 330.
  texts.Draw(tip, {.position = {270, 330}, .color = {30, 40, 80, 255}, .alpha = 0.9f});
  if (!screenshot.empty()) canvas.SaveScreenshot(screenshot.string());
  int width = 0;
  int height = 0;
  return canvas.ReadPixels(&width, &height);
}

// Each call builds its own canvas and caches, so nothing drawn for the first frame is left over
// for the second. Only the first one saves a screenshot, so the comparison would also show if
// saving changed the pixels.
TEST(HeadlessFrame, SameDrawsGiveTheSamePixels) {
  const test_support::ShotFolder shots;
  const std::vector<std::uint32_t> first = DrawHudFrame(shots.Path("headless_frame.png"));
  const std::vector<std::uint32_t> second = DrawHudFrame();
  // An assertion, because the last check indexes the pixels as row * 540 + column. It compares
  // (50, 45), the centre of the coin, with (5, 900), bare background below the grid of planes.
  ASSERT_EQ(first.size(), 540u * 960u);
  EXPECT_EQ(Fnv1a(first), Fnv1a(second));
  // Not a blank frame: the drawing calls reached the pixels.
  EXPECT_NE(first[45 * 540 + 50], first[900 * 540 + 5]);
}

}  // namespace
}  // namespace engine
