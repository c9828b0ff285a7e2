#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_settings.h"
#include "app/play.h"
#include "app/run_options.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "guide_done.h"
#include "png_shot.h"
#include "support/data_folder.h"
#include "support/shot_folder.h"
#include "support/test_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Plays the game headless over the save folder and keeps its last frame, also as a PNG at `png`.
Shot Play(const fs::path& save, const std::string& png, int frames) {
  const engine::Settings settings(app::GameSettings(),
                                  {"--headless", "--frames", std::to_string(frames), "--screenshot", png, "--save-dir",
                                   save.string(), "--data-dir", engine::test_support::ShippedDataFolder().string()});
  EXPECT_EQ(PlayHeadless(settings, ReadRunOptions(settings)), 0);
  return LoadPng(png);
}

TEST(HudStartScreen, AStartAfterTheGuideDrawsTheSamePixelsEveryTime) {
  const engine::test_support::TestFolder first;
  const engine::test_support::TestFolder second;
  SeedGuideDone(first.Path());
  SeedGuideDone(second.Path());
  const engine::test_support::ShotFolder shots;
  const Shot a = Play(first.Path(), shots.Path("hud_start_screen.png"), 60);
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
    store.SetInt("TutorialId-1", 1);
    for (int x = 0; x < 4; ++x) {
      for (int y = 0; y < 5; ++y) {
        const int level = y == 0 || y == 4 ? 1 + x : 4 + x + 4 * y;
        store.SetInt("ItemStatic-" + std::to_string(x) + "-" + std::to_string(y), level);
      }
    }
  }
  const engine::test_support::ShotFolder shots;
  const Shot shot = Play(folder.Path(), shots.Path("hud_over_full_board.png"), 60);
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
