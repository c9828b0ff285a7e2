// The level-up, unlock, welcome-back and shop panels as a player sees them: the game played headless
// on a seeded save, the panel's moment saved as a PNG (to be looked at:
// support/shot_folder.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// The two level 1 planes behind the weapon row at player level 3, (0, 1) dragged onto (1, 1).
constexpr const char* Merge = "30 press 97 696\n31 move 150 696\n32 move 212 696\n33 release 212 696\n";
// The HUD's shop button, then the shop's "next" twice: plane level 3.
constexpr const char* ShopOnLevel3 = "30 press 112 914\n31 release 112 914\n60 press 446 280\n61 release 446 280\n"
                                     "70 press 446 280\n71 release 446 280\n";

// Plays `frames` frames of the game on a save seed() wrote, the guide behind the player, with the
// script; returns the last frame, also as the PNG `name`.
Shot Play(const std::function<void(engine::SqlitePreferences&)>& seed, const std::string& script,
          const std::string& name, int frames) {
  const engine::test_support::TestFolder folder;
  const engine::test_support::ShotFolder shots;
  const std::string png = shots.Path(name);
  const fs::path save = folder.Path() / "save";
  SeedGuideDone(save);
  {
    engine::SqlitePreferences store(save / "preferences.db");
    store.SetInt("PlayerLevel", 3);
    store.SetInt("ItemStatic-0-1", 1);
    store.SetInt("ItemStatic-1-1", 1);
    seed(store);
  }
  const fs::path scriptFile = folder.Write("script.txt", script);
  const engine::Settings settings(
      GameSettings(), {"--headless", "--frames", std::to_string(frames), "--script", scriptFile.string(), "--screenshot",
                       png, "--save-dir", save.string(), "--data-dir", engine::test_support::ShippedDataFolder().string()});
  EXPECT_EQ(PlayHeadless(settings, ReadRunOptions(settings)), 0);
  return LoadPng(png);
}

// A panel is up: the HUD's tap box under the backdrop is dimmed, and the card's blue fills its middle.
void ExpectPanel(const Shot& shot) {
  ASSERT_EQ(shot.width, 540);
  EXPECT_LT(shot.Brightness(212, 900), 400) << "the HUD under the panel is dimmed";
  const Rgb card = shot.At(60, 480);
  EXPECT_GT(card.b, card.r + 30) << "the card";
}

TEST(PanelScreens, TheLevelUpAndUnlockPanelsShowAfterTheirMerge) {
  const Shot levelUp = Play(
      [](engine::SqlitePreferences& store) {
        store.SetInt("PlayerExp", 12);
        store.SetInt("PlayerLevelUnlocked", 5);
      },
      Merge, "panel_level_up.png", 260);
  ExpectPanel(levelUp);
  const Shot unlock = Play([](engine::SqlitePreferences& store) { store.SetInt("PlayerLevelUnlocked", 1); }, Merge,
                           "panel_unlock.png", 150);
  ExpectPanel(unlock);
}

TEST(PanelScreens, TheWelcomeBackPanelAndTheShopShowWhatTheyOffer) {
  const Shot offline = Play(
      [](engine::SqlitePreferences& store) { store.SetString("PlayerTimeOnline", "12/31/2024 21:00:00"); }, "# nothing to do\n",
      "panel_offline.png", 40);
  ExpectPanel(offline);
  const Shot shop = Play([](engine::SqlitePreferences& store) { store.SetInt("PlayerLevelUnlocked", 5); },
                         ShopOnLevel3, "panel_shop.png", 90);
  ExpectPanel(shop);
}

}  // namespace
}  // namespace app
