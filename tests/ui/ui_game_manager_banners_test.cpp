/*
 * Runs the HUD's banner routines as the board does and checks both what is visible at given
 * moments and how long the caller was kept waiting. A test starts BannerCaller's routine on the
 * handle that the HUD returns, steps the engine through the banner, then compares the caller's end
 * time with the start time taken in SetUp. The caller lives on an object of its own, so it
 * outlasts a destroyed HUD.
 */
#include <gtest/gtest.h>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "hud_fixture.h"

namespace hud_test {
namespace {

// What the board does with a banner: waits for the HUD's routine in one of its own.
class BannerCaller final : public engine::Component {
 public:
  engine::Routine Run(engine::RoutineHandle banner) {
    co_await engine::WaitRoutine{banner};
    endedAt = engine::TimeOf(engine()).time;
  }
  // Negative until the wait has ended, so a routine that never resumed fails the checks on it.
  double endedAt = -1.0;
};

class HudBanners : public HudFixture {
 protected:
  void SetUp() override {
    BuildTheHud();
    Step();
    caller = &engine::CreateObject(engine, "board").AddComponent<BannerCaller>();
    // Taken after the HUD's first step, so the measured time holds the banner alone; a test must
    // start its banner before stepping again.
    startedAt = engine::TimeOf(engine).time;
  }
  static bool Shown(const engine::Transform* banner) { return banner->gameObject().activeInHierarchy(); }
  static bool Shown(const engine::Text* text) { return text->gameObject().activeInHierarchy(); }
  // Each wait ends on the first frame past its time, and the caller resumes a frame after the end.
  void ExpectLasted(double seconds, int waits) const {
    const double elapsed = caller->endedAt - startedAt;
    EXPECT_GE(elapsed, seconds - 1e-4);
    // For the new wave banner, 2.2 s with 2 waits, this allows up to three frames over; the 1e-4
    // absorbs rounding.
    EXPECT_LE(elapsed, seconds + static_cast<double>(waits + 1) * FrameSeconds + 1e-4);
  }

  BannerCaller* caller = nullptr;
  double startedAt = 0.0;
};

TEST_F(HudBanners, TheNewWaveBannerPopsInHoldsAndGoesAfterTwoSecondsAndAFifth) {
  UIGameManager& ui = *hud;
  caller->StartRoutine(caller->Run(ui.EnableNewWave("Wave 4")));
  // No frame has run since StartRoutine, so the banner must already be up, its text set and its
  // scale at 0.
  EXPECT_TRUE(Shown(ui.transform_new_wave));
  EXPECT_FALSE(Shown(ui.transform_game_over));
  EXPECT_EQ(ui.text_new_wave->text(), "Wave 4");
  EXPECT_FLOAT_EQ(ui.text_new_wave->transform().localScale().x, 0.0f);
  StepSeconds(0.25f);
  EXPECT_NEAR(ui.text_new_wave->transform().localScale().x, 1.0f, 1e-4f);
  StepSeconds(1.8f);
  EXPECT_TRUE(Shown(ui.transform_new_wave));
  StepSeconds(0.3f);
  EXPECT_FALSE(Shown(ui.transform_new_wave));
  ExpectLasted(0.2 + 2.0, 2);
}

TEST_F(HudBanners, TheGameOverBannerShowsItsTitleThenTheLossAndATipThenGoes) {
  UIGameManager& ui = *hud;
  // Put up by hand to prove that the game over banner takes down a wave banner still showing.
  ui.transform_new_wave->gameObject().SetActive(true);
  caller->StartRoutine(caller->Run(ui.EnableGameOver("Wave 7 failed", "You lost 2% of your coins: $10000")));
  EXPECT_TRUE(Shown(ui.transform_game_over));
  EXPECT_FALSE(Shown(ui.transform_new_wave));
  EXPECT_EQ(ui.text_game_over->text(), "Wave 7 failed");
  EXPECT_FALSE(Shown(ui.text_description_game_over));
  EXPECT_FALSE(Shown(ui.text_description_tips_game));
  EXPECT_FALSE(ui.text_description_tips_game->text().empty()) << "a tip from the language file";

  // The checks fall at 1.1, 1.3, 3.9 and 4.2 s: title alone, then loss and tip, still up, gone.
  StepSeconds(1.1f);
  EXPECT_FALSE(Shown(ui.text_description_game_over));
  StepSeconds(0.2f);
  EXPECT_TRUE(Shown(ui.text_description_game_over));
  EXPECT_TRUE(Shown(ui.text_description_tips_game));
  EXPECT_EQ(ui.text_description_game_over->text(), "You lost 2% of your coins: $10000");
  StepSeconds(2.6f);
  EXPECT_TRUE(Shown(ui.transform_game_over));
  StepSeconds(0.3f);
  EXPECT_FALSE(Shown(ui.transform_game_over));
  ExpectLasted(0.2 + 1.0 + 0.2 + 2.5 + FrameSeconds, 5);
}

TEST_F(HudBanners, AHudThatGoesEndsTheWaitForItsBannerAtOnce) {
  caller->StartRoutine(caller->Run(hud->EnableNewWave("Wave 2")));
  Step();
  engine::Destroy(hud->gameObject());
  Step(2);
  EXPECT_GT(caller->endedAt, 0.0) << "the board's wait ends with the HUD, not when the banner would have";
}

}  // namespace
}  // namespace hud_test
