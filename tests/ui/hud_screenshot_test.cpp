/*
 * Draws the HUD in three states on a headless canvas and saves a PNG of each. Set player data and
 * the state wanted, build the HUD, step some frames and take the shot; the few checks cover
 * repeatable drawing and the tip of the game-over banner.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/game_object.h"
#include "engine/render/sample_art.h"
#include "engine/ui/text.h"
#include "foundation/player_data.h"
#include "hud_fixture.h"
#include "support/shot_folder.h"

namespace hud_test {
namespace {

class HudScreenshot : public HudFixture {
 protected:
  // The planes the tap box shows are drawn by the board's art; stand-ins of the same names here.
  void RegisterPlaneStandIns() {
    // Icons the art cache already knows keep their picture; only missing names get a sample plane.
    for (const auto& row : tables().ItemImages.Properties()) {
      if (art.Find(row.Icon).IsNone()) art.Register(row.Icon, engine::SamplePlane({90, 170, 255, 255}, {235, 240, 255, 255}));
    }
  }

  std::vector<std::uint32_t> Shot(const char* name) {
    Render();
    canvas.SaveScreenshot(shots.Path(name));
    return Pixels();
  }

  // Belongs to the derived class, so it is destroyed, and the PNGs copied out if asked, before the
  // fixture's canvas goes.
  engine::test_support::ShotFolder shots;
};

TEST_F(HudScreenshot, TheHudOverAnEmptyField) {
  RegisterPlaneStandIns();
  PlayerData::Coins = 12345;
  PlayerData::Diamonds = 42;
  PlayerData::Level = 2;
  BuildTheHud();
  Step(30);
  const std::vector<std::uint32_t> first = Shot("hud_empty_field.png");
  // No frame is stepped between the two shots, so the same state must give the same pixels.
  // Comparing inside EXPECT_TRUE keeps a failure from printing whole pixel vectors.
  const std::vector<std::uint32_t> again = Shot("hud_empty_field.png");
  EXPECT_TRUE(first == again);
}

TEST_F(HudScreenshot, EveryPanelInTheSceneWithMarkersEffectsAndTheWaveBanner) {
  RegisterPlaneStandIns();
  PlayerData::Coins = 2.5e6;
  PlayerData::Level = 1;
  UIGameManager& ui = BuildTheHud();
  // The openers and the mission check are set before the first Step, because the HUD starts on
  // that frame.
  for (std::size_t index = 0; index < HudPanelCount; ++index) ui.SetPanelOpener(static_cast<HudPanel>(index), [] {});
  ui.IsHaveMissionCompleted = [] { return true; };
  Step();
  ui.SetStateNoticeShop(true);
  ui.SetStateNoticeEquipments(true);
  ui.SetStateFxSpeedUp(true);
  ui.SetStateMoreCash(true);
  ui.SetStateFxXCoins(true);
  ui.EnableLuckyWheel();
  ui.EnableNewWave("Wave 3");
  Step(40);
  Shot("hud_all_panels.png");
}

TEST_F(HudScreenshot, TheGameOverBannerWithItsLossAndTip) {
  UIGameManager& ui = BuildTheHud();
  Step();
  ui.EnableGameOver("Wave 7 failed", "You lost 2% of your coins: $10000");
  // 1.8 s at 60 frames a second is 108 steps.
  StepSeconds(1.8f);
  Shot("hud_game_over.png");
  EXPECT_TRUE(ui.text_description_tips_game->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace hud_test
