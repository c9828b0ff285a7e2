#pragma once
// A screenshot the headless game saved, read back as plain pixels to look at from a test.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace app {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

struct Shot {
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, row by row
  int width = 0;
  int height = 0;

  Rgb At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
  int Brightness(int x, int y) const {
    const Rgb pixel = At(x, y);
    return pixel.r + pixel.g + pixel.b;
  }
  // The sum of the channels' differences between the colours at (x, y) and (fromX, fromY).
  int ColourDistance(int x, int y, int fromX, int fromY) const {
    const Rgb at = At(x, y);
    const Rgb from = At(fromX, fromY);
    return std::abs(at.r - from.r) + std::abs(at.g - from.g) + std::abs(at.b - from.b);
  }
};

// The PNG at path; an empty shot, with a test failure, when it cannot be read.
inline Shot LoadPng(const std::string& path) {
  Shot shot;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  EXPECT_NE(loaded, nullptr) << IMG_GetError();
  if (loaded == nullptr) return shot;
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  shot.width = image->w;
  shot.height = image->h;
  for (int y = 0; y < image->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
    shot.rgb.insert(shot.rgb.end(), row, row + image->w * 3);
  }
  SDL_FreeSurface(image);
  return shot;
}

}  // namespace app
