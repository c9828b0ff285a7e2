#include "board/plane_art.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "board/plane_designs.h"
#include "engine/render/art_raster.h"

namespace {

// A plane's picture as what the eye compares: which texels it covers, and its mean colour there.
struct Look {
  std::vector<bool> covered;
  std::array<double, 3> colour{};
};

Look LookOf(int level) {
  const engine::SurfacePtr surface = engine::RasterizeShape(PlaneArt(level), 2);
  Look look;
  look.covered.resize(static_cast<std::size_t>(surface->w * surface->h));
  int count = 0;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
      Uint8 r = 0, g = 0, b = 0, a = 0;
      SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
      // Halos and exhaust glows are see-through: the outline is what is solid.
      if (a < 200) continue;
      look.covered[static_cast<std::size_t>(y * surface->w + x)] = true;
      look.colour[0] += r;
      look.colour[1] += g;
      look.colour[2] += b;
      ++count;
    }
  }
  for (double& channel : look.colour) channel /= count;
  return look;
}

// The share of the texels either covers that only one of them covers (0 for the same outline).
double OutlineDifference(const Look& a, const Look& b) {
  int either = 0;
  int one = 0;
  for (std::size_t i = 0; i < a.covered.size(); ++i) {
    either += a.covered[i] || b.covered[i] ? 1 : 0;
    one += a.covered[i] != b.covered[i] ? 1 : 0;
  }
  return static_cast<double>(one) / either;
}

// The distance between the mean colours, 0 to 441.
double ColourDifference(const Look& a, const Look& b) {
  double sum = 0.0;
  for (std::size_t c = 0; c < 3; ++c) sum += (a.colour[c] - b.colour[c]) * (a.colour[c] - b.colour[c]);
  return std::sqrt(sum);
}

// Planes must be told apart at a glance: the first ten, which a new player meets first, each by
// its outline and by its colour; any two of the thirty by one of them at least, with a margin.
TEST(PlaneArt, EveryLevelHasItsOwnOutlineAndColour) {
  std::vector<Look> looks;
  for (int level = 1; level <= PlaneLevels; ++level) looks.push_back(LookOf(level));
  for (int i = 0; i < PlaneLevels; ++i) {
    for (int j = i + 1; j < PlaneLevels; ++j) {
      const double outline = OutlineDifference(looks[i], looks[j]);
      const double colour = ColourDifference(looks[i], looks[j]);
      SCOPED_TRACE(testing::Message() << "levels " << i + 1 << " and " << j + 1 << ": outline " << outline
                                      << ", colour " << colour);
      if (j < 10) {
        EXPECT_GT(outline, 0.2);
        EXPECT_GT(colour, 40.0);
      } else {
        EXPECT_TRUE(outline > 0.25 || colour > 60.0);
      }
    }
  }
}

TEST(PlaneArt, LevelsOutsideTheTableDrawTheNearestEnd) {
  EXPECT_EQ(OutlineDifference(LookOf(0), LookOf(1)), 0.0);
  EXPECT_EQ(OutlineDifference(LookOf(31), LookOf(30)), 0.0);
}

}  // namespace
