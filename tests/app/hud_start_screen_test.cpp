#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/play.h"
#include "app/run_options.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "support/test_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

fs::path DataFolder() {
  const char* folder = std::getenv("SQUADRON_DATA_DIR");
  return folder != nullptr ? fs::path(folder) : fs::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

struct Shot {
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, row by row
  int width = 0;
  int height = 0;
  int Brightness(int x, int y) const {
    const std::size_t at = At(x, y);
    return rgb[at] + rgb[at + 1] + rgb[at + 2];
  }
  // The sum of the channels' differences between the colours at (x, y) and (fromX, fromY).
  int ColourDistance(int x, int y, int fromX, int fromY) const {
    const std::size_t at = At(x, y);
    const std::size_t from = At(fromX, fromY);
    int distance = 0;
    for (std::size_t c = 0; c < 3; ++c) distance += std::abs(rgb[at + c] - rgb[from + c]);
    return distance;
  }

 private:
  std::size_t At(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  }
};

// Plays the game headless over the save folder and keeps its last frame, also as a PNG at `png`.
Shot Play(const fs::path& save, const std::string& png, int frames) {
  const engine::Settings settings(
      {"--headless", "--frames", std::to_string(frames), "--screenshot", png, "--save-dir", save.string(),
       "--data-dir", DataFolder().string()},
      [](const std::string&) { return std::nullopt; });
  EXPECT_EQ(PlayHeadless(settings, ReadRunOptions(settings)), 0);
  SDL_Surface* loaded = IMG_Load(png.c_str());
  EXPECT_NE(loaded, nullptr) << IMG_GetError();
  Shot shot;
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

TEST(HudStartScreen, AFreshStartDrawsTheSamePixelsEveryTime) {
  const engine::test_support::TestFolder first;
  const engine::test_support::TestFolder second;
  const Shot a = Play(first.Path(), "/tmp/hud_start_screen.png", 60);
  const Shot b = Play(second.Path(), (second.Path() / "again.png").string(), 60);
  ASSERT_EQ(a.width, 540);
  ASSERT_EQ(a.height, 960);
  EXPECT_TRUE(a.rgb == b.rgb);
  EXPECT_GT(a.Brightness(185, 900), 300) << "the tap box is a bright crate";
  EXPECT_LT(a.Brightness(270, 500), 200) << "the field stays clear";
}

// A player at level 25 has all 20 slots open; the board then reaches down to its bottom row. The
// top and bottom rows hold the light planes of levels 1 to 4.
TEST(HudStartScreen, TheHudLeavesEverySlotOfAFullBoardInSight) {
  const engine::test_support::TestFolder folder;
  {
    engine::SqlitePreferences store(folder.Path() / "preferences.db");
    store.SetInt("PlayerLevel", 25);
    for (int x = 0; x < 4; ++x) {
      for (int y = 0; y < 5; ++y) {
        const int level = y == 0 || y == 4 ? 1 + x : 4 + x + 4 * y;
        store.SetInt("ItemStatic-" + std::to_string(x) + "-" + std::to_string(y), level);
      }
    }
  }
  const Shot shot = Play(folder.Path(), "/tmp/hud_over_full_board.png", 60);
  ASSERT_EQ(shot.width, 540);
  // Slot (x, y) is seen at 270 + 115.2 × (x - 1.5), 480 + 48 × (3.45 + 2.1 × (y - 2)), its plane
  // 22 pixels above, its fuselage through the picture's centre in the plane's colours; the slot's
  // dark panel shows in the picture's lower left corner, which the small planes leave free.
  for (int x = 0; x < 4; ++x) {
    for (const int y : {0, 4}) {
      const int px = static_cast<int>(270.0 + 115.2 * (x - 1.5));
      const int py = static_cast<int>(480.0 + 48.0 * (3.45 + 2.1 * (y - 2))) - 22;
      EXPECT_GT(shot.ColourDistance(px, py, px - 44, py + 34), 60) << "the plane in (" << x << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace app
