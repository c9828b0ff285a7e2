#include "engine/render/nine_slice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(NineSlice, CornersKeepTheirSizeAndThePartsTileTheDestination) {
  const auto parts = ComputeNineSlice({.dest = {10, 20, 200, 100}, .border_texels = 16, .border_size = 12}, 64, 48);
  EXPECT_EQ(parts[0].source, (TexelRect{0, 0, 16, 16}));
  EXPECT_EQ(parts[0].dest, (RectF{10, 20, 12, 12}));
  EXPECT_EQ(parts[4].source, (TexelRect{16, 16, 32, 16}));  // the middle
  EXPECT_EQ(parts[4].dest, (RectF{22, 32, 176, 76}));
  EXPECT_EQ(parts[8].source, (TexelRect{48, 32, 16, 16}));
  EXPECT_EQ(parts[8].dest, (RectF{198, 108, 12, 12}));
  float area = 0;
  for (const NineSlicePart& part : parts) area += part.dest.w * part.dest.h;
  EXPECT_FLOAT_EQ(area, 200 * 100);
}

TEST(NineSlice, BorderShrinksToFitASmallDestination) {
  const auto parts = ComputeNineSlice({.dest = {0, 0, 10, 40}, .border_texels = 16, .border_size = 12}, 64, 64);
  EXPECT_FLOAT_EQ(parts[0].dest.w, 5);
  EXPECT_FLOAT_EQ(parts[1].dest.w, 0);  // no middle column left
  EXPECT_FLOAT_EQ(parts[2].dest.x, 5);
}

// A panel scaling in lies at fractional places; renderers cut each part's place and size to whole
// pixels on their own, so parts that do not end on whole pixels leave a line of background between.
TEST(NineSlice, PartsAtFractionalPlacesMeetOnWholePixels) {
  const RectF fractional[] = {{10.6f, 20.4f, 200.7f, 100.3f}, {-3.5f, 0.49f, 31.01f, 24.99f}, {0.25f, 0.75f, 9.5f, 9.5f}};
  for (const RectF& dest : fractional) {
    SCOPED_TRACE(testing::Message() << dest.x << ", " << dest.y << ", " << dest.w << " x " << dest.h);
    const auto parts = ComputeNineSlice({.dest = dest, .border_texels = 16, .border_size = 12.3f}, 64, 48);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const RectF& part = parts[static_cast<std::size_t>(row * 3 + column)].dest;
        EXPECT_EQ(part.x, std::round(part.x));
        EXPECT_EQ(part.y, std::round(part.y));
        EXPECT_EQ(part.w, std::round(part.w));
        EXPECT_EQ(part.h, std::round(part.h));
        if (column < 2) {
          EXPECT_EQ(part.x + part.w, parts[static_cast<std::size_t>(row * 3 + column + 1)].dest.x);
        }
        if (row < 2) {
          EXPECT_EQ(part.y + part.h, parts[static_cast<std::size_t>((row + 1) * 3 + column)].dest.y);
        }
      }
    }
    EXPECT_EQ(parts[0].dest.x, std::round(dest.x));
    EXPECT_EQ(parts[8].dest.y + parts[8].dest.h, std::round(dest.y + dest.h));
  }
}

}  // namespace
}  // namespace engine
