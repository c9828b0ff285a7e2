#include "engine/render/art_raster.h"

#include "engine/render/render_error.h"
#include "engine/render/shape.h"
#include "engine/render/shape_mesh.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

std::uint32_t* Row(SDL_Surface* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

// The software renderer's "blend" onto a cleared surface is exactly premultiplied "over", so the
// large surface holds premultiplied colour; averaging it and dividing by coverage gives straight
// alpha without dark fringes.
void DownsamplePremultiplied(SDL_Surface* large, SDL_Surface* small, int factor) {
  const std::uint32_t samples = static_cast<std::uint32_t>(factor * factor);
  for (int y = 0; y < small->h; ++y) {
    std::uint32_t* out = Row(small, y);
    for (int x = 0; x < small->w; ++x) {
      std::uint32_t a = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < factor; ++sy) {
        const std::uint32_t* in = Row(large, y * factor + sy) + x * factor;
        for (int sx = 0; sx < factor; ++sx) {
          const std::uint32_t p = in[sx];
          a += p >> 24;
          r += (p >> 16) & 0xff;
          g += (p >> 8) & 0xff;
          b += p & 0xff;
        }
      }
      if (a == 0) {
        out[x] = 0;
        continue;
      }
      const auto straight = [a](std::uint32_t sum) { return std::min<std::uint32_t>(255, (sum * 255 + a / 2) / a); };
      out[x] = ((a + samples / 2) / samples) << 24 | straight(r) << 16 | straight(g) << 8 | straight(b);
    }
  }
}

SurfacePtr NewSurface(int width, int height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw SdlFailure("An art surface could not be created");
  return surface;
}

}  // namespace

SurfacePtr RasterizeShape(const ArtShape& shape, int supersample) {
  const int factor = std::clamp(supersample, 1, 8);
  SurfacePtr large = NewSurface(shape.width * factor, shape.height * factor);
  SDL_FillRect(large.get(), nullptr, 0);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(large.get());
  if (renderer == nullptr) throw SdlFailure("The art renderer could not be created");
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const ShapeMesh mesh = Tessellate(shape);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(mesh.vertices.size());
  const float scale = static_cast<float>(factor);
  for (const Vertex& v : mesh.vertices) {
    vertices.push_back({{v.position.x * scale, v.position.y * scale},
                        {v.color.r, v.color.g, v.color.b, v.color.a},
                        {0, 0}});
  }
  if (!mesh.indices.empty()) {
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
  }
  SDL_RenderFlush(renderer);
  SDL_DestroyRenderer(renderer);
  SurfacePtr small = NewSurface(shape.width, shape.height);
  DownsamplePremultiplied(large.get(), small.get(), factor);
  return small;
}

}  // namespace engine
