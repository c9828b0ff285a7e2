/*
 * Plays the showcase scene headless for a fixed number of frames and compares the pixels of the
 * last one. Two runs of equal length must match exactly, and a run one frame longer must differ,
 * which shows that the scene is really moving. Each run builds its own settings, session and save
 * folder, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/headless_run.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "engine/settings.h"
#include "support/data_folder.h"
#include "support/test_folder.h"

namespace app {
namespace {

struct Frame {
  std::vector<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
  // Pixels lie row by row from the top: in a 540 wide frame, (270, 270) is index 270 * 540 + 270 =
  // 146070.
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Plays the showcase headless, as `squadron --headless --frames N` does, and reads the last frame.
Frame PlayShowcase(long long frames) {
  const engine::test_support::TestFolder save;
  const engine::Settings settings(app::GameSettings(), {"--headless", "--scene", "showcase", "--save-dir", save.Path().string(),
                                   "--data-dir", engine::test_support::ShippedDataFolder().string()});
  const RunOptions options = ReadRunOptions(settings);
  Presentation presentation(settings);
  RegisterSceneArt(presentation.art());
  GameSession session(settings, options);
  HeadlessRun run(session.engine(), *session.fakeClock(), {}, options.frameSeconds,
                  [&session](float seconds) { session.Frame(seconds); });
  run.PlayFrames(frames);
  // The callback above only advances the session, so the picture is drawn once, after the last
  // frame.
  presentation.Draw(session.engine());
  Frame frame;
  frame.pixels = presentation.canvas().ReadPixels(&frame.width, &frame.height);
  return frame;
}

TEST(Showcase, HeadlessFramesArePixelStable) {
  const Frame first = PlayShowcase(90);
  const Frame second = PlayShowcase(90);
  ASSERT_EQ(first.width, 540);
  ASSERT_EQ(first.height, 960);
  EXPECT_TRUE(first.pixels == second.pixels) << "the same run must draw the same pixels";

  const Frame later = PlayShowcase(91);
  EXPECT_FALSE(first.pixels == later.pixels) << "the plane moves and the frame counter changes";
  // The title panel is dark and the enemy in the upper field is green.
  const std::uint32_t enemy = first.At(270, 270);
  // Green is in bits 8 to 15 of a pixel and red in bits 16 to 23.
  EXPECT_GT((enemy >> 8) & 0xFF, (enemy >> 16) & 0xFF) << "green above red in the enemy";
}

}  // namespace
}  // namespace app
