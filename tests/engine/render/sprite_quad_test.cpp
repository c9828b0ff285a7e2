#include "engine/render/sprite_quad.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FillCase {
  const char* name;
  Fill fill;
  Flip flip;
  float amount;
  TexelRect source;  // expected texels of a 100 x 50 texture
  RectF dest;        // expected screen rect of a sprite at (100, 100) sized 200 x 100
};

class SpriteQuadFill : public testing::TestWithParam<FillCase> {};

TEST_P(SpriteQuadFill, ClipsTexelsAndScreenTogether) {
  const FillCase& c = GetParam();
  const SpriteQuad quad = ComputeSpriteQuad(
      {.centre = {100, 100}, .size = {200, 100}, .flip = c.flip, .fill = c.fill, .fill_amount = c.amount},
      100, 50);
  EXPECT_TRUE(quad.visible);
  EXPECT_EQ(quad.source, c.source);
  EXPECT_EQ(quad.dest, c.dest);
  // Rotation stays about the whole sprite's centre, wherever the visible part is.
  EXPECT_FLOAT_EQ(quad.dest.x + quad.pivot.x, 100);
  EXPECT_FLOAT_EQ(quad.dest.y + quad.pivot.y, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteQuadFill,
    testing::Values(
        FillCase{"None", Fill::None, Flip::None, 0.3f, {0, 0, 100, 50}, {0, 50, 200, 100}},
        FillCase{"Left", Fill::FromLeft, Flip::None, 0.25f, {0, 0, 25, 50}, {0, 50, 50, 100}},
        FillCase{"Right", Fill::FromRight, Flip::None, 0.25f, {75, 0, 25, 50}, {150, 50, 50, 100}},
        FillCase{"LeftMirrored", Fill::FromLeft, Flip::Horizontal, 0.25f, {75, 0, 25, 50}, {0, 50, 50, 100}},
        FillCase{"Bottom", Fill::FromBottom, Flip::None, 0.5f, {0, 25, 100, 25}, {0, 100, 200, 50}},
        FillCase{"Top", Fill::FromTop, Flip::None, 0.5f, {0, 0, 100, 25}, {0, 50, 200, 50}},
        FillCase{"BottomMirrored", Fill::FromBottom, Flip::Vertical, 0.2f, {0, 0, 100, 10}, {0, 130, 200, 20}},
        // 0.333 of 100 texels rounds to 33, and the screen part follows the rounding.
        FillCase{"Rounded", Fill::FromLeft, Flip::None, 0.333f, {0, 0, 33, 50}, {0, 50, 66, 100}},
        FillCase{"Clamped", Fill::FromLeft, Flip::None, 7.0f, {0, 0, 100, 50}, {0, 50, 200, 100}}),
    [](const testing::TestParamInfo<FillCase>& param_info) { return param_info.param.name; });

TEST(SpriteQuad, EmptyFillIsInvisible) {
  const SpriteQuad quad =
      ComputeSpriteQuad({.centre = {10, 10}, .size = {20, 20}, .fill = Fill::FromLeft, .fill_amount = 0}, 16, 16);
  EXPECT_FALSE(quad.visible);
}

TEST(SpriteQuad, SourceRectAndDefaultSize) {
  // No size given: the sprite is drawn at its source size, one texel per logical pixel.
  const SpriteQuad quad = ComputeSpriteQuad({.centre = {50, 50}, .source = {8, 4, 16, 10}}, 64, 64);
  EXPECT_EQ(quad.source, (TexelRect{8, 4, 16, 10}));
  EXPECT_EQ(quad.dest, (RectF{42, 45, 16, 10}));
}

}  // namespace
}  // namespace engine
