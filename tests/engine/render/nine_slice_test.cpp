#include "engine/render/nine_slice.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
