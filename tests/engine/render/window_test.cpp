/*
 * A logical screen of fixed size is fitted into outputs of other sizes, first as pure arithmetic
 * and then through a real window and canvas. Native events are queued, PumpEvents takes them up,
 * and positions and pixels are then compared with the letterbox that should result.
 */
#include "engine/render/window.h"

#include "engine/render/canvas.h"
#include "engine/render/letterbox.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct LetterboxCase {
  int output_w;
  int output_h;
  Letterbox expected;
};

// Each case is fitted for a logical screen of 540 x 960.
class LetterboxFit : public testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxFit, ScalesUniformlyAndCentres) {
  const LetterboxCase& c = GetParam();
  const Letterbox box = ComputeLetterbox(c.output_w, c.output_h, 540, 960);
  EXPECT_FLOAT_EQ(box.scale, c.expected.scale);
  EXPECT_FLOAT_EQ(box.offset_x, c.expected.offset_x);
  EXPECT_FLOAT_EQ(box.offset_y, c.expected.offset_y);
  // The logical screen's corners land inside the output, and the mapping goes both ways.
  const PointF corner = box.ToOutput({540, 960});
  // The small allowance is for float rounding in the scaling.
  EXPECT_LE(corner.x, static_cast<float>(c.output_w) + 0.01f);
  const PointF back = box.ToLogical(corner.x, corner.y);
  EXPECT_NEAR(back.x, 540, 1e-3);
  EXPECT_NEAR(back.y, 960, 1e-3);
}

// The smaller of the two ratios wins and the space left over is halved. For 1080 x 2400 the ratios
// are 2 and 2.5, so the scale is 2, the picture is 1920 high, and 480 spare pixels give an offset
// of 240.
INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxFit,
                         testing::Values(LetterboxCase{540, 960, {1, 0, 0}},
                                         LetterboxCase{1080, 1920, {2, 0, 0}},
                                         LetterboxCase{1000, 960, {1, 230, 0}},      // bars left and right
                                         LetterboxCase{540, 480, {0.5f, 135, 0}},    // short window
                                         LetterboxCase{1080, 2400, {2, 0, 240}}));  // tall phone

TEST(Letterbox, EmptyOutputDoesNotDivideByZero) {
  const Letterbox box = ComputeLetterbox(0, 0, 540, 960);
  // An output of no size would give a scale of 0, which ToLogical could not divide by, so the
  // scale falls back to 1.
  EXPECT_FLOAT_EQ(box.scale, 1);
}

// Only queues the event, addressed to the window by its id. It reaches the test through the next
// PumpEvents.
void PushMouseButton(SDL_Window* window, Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.windowID = SDL_GetWindowID(window);
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

TEST(Window, OpensUnderTheDummyDriverAndLetterboxesAfterAResize) {
  Window window({.title = "Test", .width = 540, .height = 960});
  Canvas canvas(window);
  EXPECT_FALSE(canvas.IsHeadless());
  EXPECT_EQ(canvas.Width(), 540);

  SDL_SetWindowSize(window.Native(), 1080, 960);
  const std::vector<WindowEvent>& resized = window.PumpEvents();
  EXPECT_TRUE(std::any_of(resized.begin(), resized.end(),
                          [](const WindowEvent& e) { return e.kind == WindowEventKind::Resized; }));
  // The output is now 1080 wide for 540 logical pixels at scale 1, which leaves bars of 270 on
  // both sides, so output x 540 is logical 270.
  const PointF centre = window.ToLogical(540, 480);
  EXPECT_FLOAT_EQ(centre.x, 270);
  EXPECT_FLOAT_EQ(centre.y, 480);

  canvas.BeginFrame({200, 100, 50, 255});
  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t> pixels = canvas.ReadPixels(&width, &height);
  ASSERT_EQ(width, 1080);
  ASSERT_EQ(height, 960);
  // Pixels are indexed as row * width + column. Column 10 of row 480 lies inside the left bar,
  // which ends at 270, and column 540 is mid-screen, where 200, 100, 50 reads as c8, 64, 32 behind
  // the alpha.
  EXPECT_EQ(pixels[480 * 1080 + 10], 0xff000000u);   // a bar
  EXPECT_EQ(pixels[480 * 1080 + 540], 0xffc86432u);  // the logical screen
  canvas.Present();
}

TEST(Window, PointerEventsArriveInLogicalPixels) {
  Window window({.title = "Test", .width = 1080, .height = 1920});
  // Takes up whatever opening the window has queued before the test adds its own events.
  window.PumpEvents();
  PushMouseButton(window.Native(), SDL_MOUSEBUTTONDOWN, 200, 400);
  PushMouseButton(window.Native(), SDL_MOUSEBUTTONUP, 1080, 1920);
  const std::vector<WindowEvent>& events = window.PumpEvents();
  std::vector<WindowEvent> pointer;
  for (const WindowEvent& e : events) {
    if (e.kind == WindowEventKind::PointerDown || e.kind == WindowEventKind::PointerUp) pointer.push_back(e);
  }
  ASSERT_EQ(pointer.size(), 2u);
  EXPECT_EQ(pointer[0].kind, WindowEventKind::PointerDown);
  // At 1080 x 1920 the scale is 2 without bars, so (200, 400) is halved.
  EXPECT_EQ(pointer[0].position, (PointF{100, 200}));
  EXPECT_EQ(pointer[0].button, 1);
  EXPECT_EQ(pointer[1].position, (PointF{540, 960}));
}

}  // namespace
}  // namespace engine
