// The run's first scene as a player meets it: the loading screen over a formation of planes, whose
// bar and percent keep moving until the game is in behind it, then fade away over the board.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "board/game_manager.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/render/art_cache.h"
#include "engine/settings.h"
#include "engine/ui/text.h"
#include "foundation/loading_manager.h"
#include "frame_seconds.h"
#include "support/data_folder.h"
#include "support/test_folder.h"
#include "ui/ui_loading_overlay.h"

namespace app {
namespace {

// What the overlay showed on one frame.
struct Shown {
  float alpha = 0.0f;
  float progress = 0.0f;
  std::string percent;
  bool gameIn = false;  // the board exists behind the overlay
  int art = 0;          // textures of the registered art made so far
};

// The bar follows the art being made behind the screen, and the board comes in only once all of
// it is made: no frame of play makes art.
TEST(LoadingScene, ShowsItsProgressUntilTheGameIsInThenFadesOverTheBoard) {
  const engine::test_support::TestFolder save;
  const engine::Settings settings(GameSettings(),
                                  {"--headless", "--scene", std::string(kLoadingScene), "--save-dir",
                                   save.Path().string(), "--data-dir", engine::test_support::ShippedDataFolder().string()});
  Presentation presentation(settings);
  RegisterSceneArt(presentation.art());
  GameSession session(settings, ReadRunOptions(settings));
  presentation.PrepareDuringLoads(session.engine());
  session.Frame(FrameSeconds);
  LoadingManager* loader = LoadingManager::Instance;
  ASSERT_NE(loader, nullptr);
  const auto* overlay = loader->gameObject().GetComponent<UILoadingOverlay>();
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(overlay->Parts().progress_text, nullptr);

  std::vector<Shown> frames;
  while (loader->gameObject().activeSelf() && frames.size() < 600) {
    session.Frame(FrameSeconds);
    frames.push_back({.alpha = loader->OverlayAlpha(),
                      .progress = overlay->ShownProgress(),
                      .percent = overlay->Parts().progress_text->text(),
                      .gameIn = GameManager::Instance != nullptr,
                      .art = presentation.art().LiveTextureCount()});
  }
  ASSERT_LT(frames.size(), 600u) << "the loading screen never went away";

  std::set<std::string> percents;
  bool gameSeen = false;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Shown& frame = frames[i];
    if (i > 0) {
      EXPECT_GE(frame.progress, frames[i - 1].progress) << "frame " << i << ": the bar never goes back";
    }
    if (frame.gameIn && !gameSeen) {
      EXPECT_EQ(frame.alpha, 1.0f) << "frame " << i << ": the board comes in behind an opaque overlay";
      EXPECT_EQ(frame.art, presentation.art().Count()) << "frame " << i << ": the board comes in with all its art";
    }
    if (frame.art < presentation.art().Count()) {
      EXPECT_LT(frame.progress, 0.9f) << "frame " << i << ": the bar waits for the art";
    }
    gameSeen = gameSeen || frame.gameIn;
    if (frame.alpha > 0.0f) {
      EXPECT_EQ(frame.percent, std::to_string(std::lround(frame.progress * 100.0f)) + "%") << "frame " << i;
      percents.insert(frame.percent);
    }
  }
  EXPECT_TRUE(gameSeen);
  EXPECT_GT(frames.back().art, frames.front().art + 100) << "the art is made while the screen shows";
  EXPECT_GE(percents.size(), 20u) << "the percent moves through the wait rather than jumping";
  EXPECT_TRUE(percents.contains("100%")) << "the bar is full before the overlay fades";

  EXPECT_EQ(engine::ActiveSceneName(session.engine()), std::string(kGameScene));
  EXPECT_NE(GameManager::Instance, nullptr);
  EXPECT_EQ(LoadingManager::Instance, loader) << "the loader outlives the scene it replaced";
  EXPECT_FALSE(loader->IsLoading());
  session.Quit();
}

}  // namespace
}  // namespace app
