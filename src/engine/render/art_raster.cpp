/*
 * Tessellates a shape, scales the mesh up by the supersampling factor, fills it into a zeroed
 * buffer and averages each factor by factor block into one texel of the returned surface. The
 * factor picks a downsampler from a table with one instantiation per size.
 */
#include "engine/render/art_raster.h"

#include "engine/render/art_triangles.h"
#include "engine/render/render_error.h"
#include "engine/render/shape.h"
#include "engine/render/shape_mesh.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Blending onto a cleared buffer is premultiplied "over", so the large buffer holds premultiplied
// colour; averaging it and dividing by coverage gives straight alpha without dark fringes. The
// factor is a template argument so that the sample loops unroll.
template <int kFactor>
void DownsamplePremultiplied(std::span<const std::uint32_t> large, SDL_Surface* small) {
  // The largest channel sum is 64 * 255 at factor 8, and even times 255 it fits in 32 bits.
  constexpr std::uint32_t kSamples = kFactor * kFactor;
  const auto large_width = static_cast<std::size_t>(small->w) * kFactor;
  for (int y = 0; y < small->h; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(small->pixels) + y * small->pitch);
    const std::uint32_t* block = large.data() + static_cast<std::size_t>(y) * kFactor * large_width;
    for (int x = 0; x < small->w; ++x, block += kFactor) {
      std::uint32_t a = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kFactor; ++sy) {
        const std::uint32_t* in = block + sy * large_width;
        for (int sx = 0; sx < kFactor; ++sx) {
          const std::uint32_t p = in[sx];
          a += p >> 24;
          r += (p >> 16) & 0xff;
          g += (p >> 8) & 0xff;
          b += p & 0xff;
        }
      }
      // A block without coverage has no colour to recover, and the division below would be by
      // zero.
      if (a == 0) {
        out[x] = 0;
        continue;
      }
      // With factor 2 and two of four samples opaque red, a and r are both 510: red comes out as
      // 255, not a darkened half, and alpha as (510 + 2) / 4 = 128.
      const auto straight = [a](std::uint32_t sum) { return std::min<std::uint32_t>(255, (sum * 255 + a / 2) / a); };
      out[x] = ((a + kSamples / 2) / kSamples) << 24 | straight(r) << 16 | straight(g) << 8 | straight(b);
    }
  }
}

template <int... kFactors>
constexpr auto DownsamplersFor(std::integer_sequence<int, kFactors...>) {
  // The sequence runs from 0 to 7, so entry i holds the downsampler for factor i + 1.
  return std::array{&DownsamplePremultiplied<kFactors + 1>...};
}
constexpr auto kDownsamplers = DownsamplersFor(std::make_integer_sequence<int, 8>{});

}  // namespace

SurfacePtr RasterizeShape(const ArtShape& shape, int supersample) {
  // The clamp also keeps the table index below within its eight entries.
  const int factor = std::clamp(supersample, 1, 8);
  const int width = shape.width * factor;
  const int height = shape.height * factor;
  std::vector<std::uint32_t> large(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  ShapeMesh mesh = Tessellate(shape);
  const float scale = static_cast<float>(factor);
  // Just the positions grow; colours are untouched, and the buffer was sized by the same factor.
  for (Vertex& v : mesh.vertices) v.position = {v.position.x * scale, v.position.y * scale};
  FillTriangles({.pixels = large, .width = width, .height = height}, mesh.vertices, mesh.indices);
  SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, shape.width, shape.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!small) throw SdlFailure("An art surface could not be created");
  kDownsamplers[static_cast<std::size_t>(factor - 1)](large, small.get());
  return small;
}

}  // namespace engine
