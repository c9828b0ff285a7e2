/*
 * Samples the easing curves through ApplyEase and checks their ends, middle, clamping and
 * overshoot. One table drives the checks common to all listed curves, and a separate sweep
 * measures how far the two back curves leave the range.
 */
#include "engine/ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  float half;  // value at t = 0.5
};

TEST(Ease, EveryCurveRunsFromZeroToOneThroughItsMiddle) {
  // Each "out" value is one minus its "in" value, as 0.75 = 1 - 0.25 for the quadratic pair and
  // 1.0876975 = 1 + 0.0876975 for the back pair.
  const EaseCase cases[] = {
      {"Linear", Ease::Linear, 0.5f},          {"InQuad", Ease::InQuad, 0.25f},
      {"OutQuad", Ease::OutQuad, 0.75f},       {"InOutQuad", Ease::InOutQuad, 0.5f},
      {"InCubic", Ease::InCubic, 0.125f},      {"OutCubic", Ease::OutCubic, 0.875f},
      {"InSine", Ease::InSine, 0.29289322f},   {"OutSine", Ease::OutSine, 0.70710678f},
      {"InBack", Ease::InBack, -0.0876975f},   {"OutBack", Ease::OutBack, 1.0876975f},
  };
  for (const EaseCase& c : cases) {
    EXPECT_EQ(ApplyEase(c.ease, 0.0f), 0.0f) << c.name;
    EXPECT_EQ(ApplyEase(c.ease, 1.0f), 1.0f) << c.name << " must land exactly on the end";
    EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 1e-5f) << c.name;
    EXPECT_EQ(ApplyEase(c.ease, -0.5f), 0.0f) << c.name << " clamps before the start";
    EXPECT_EQ(ApplyEase(c.ease, 1.5f), 1.0f) << c.name << " clamps after the end";
  }
}

TEST(Ease, BackCurvesLeaveTheRangeOnTheirSide) {
  float outBackPeak = 0.0f;
  float inBackDip = 0.0f;
  for (int i = 0; i <= 100; ++i) {
    // Dividing a whole counter avoids the drift of adding 0.01 repeatedly, and i = 100 gives
    // exactly 1.
    const float t = static_cast<float>(i) / 100.0f;
    outBackPeak = std::max(outBackPeak, ApplyEase(Ease::OutBack, t));
    inBackDip = std::min(inBackDip, ApplyEase(Ease::InBack, t));
  }
  EXPECT_NEAR(outBackPeak, 1.1f, 0.01f) << "out-back overshoots by about a tenth";
  EXPECT_NEAR(inBackDip, -0.1f, 0.01f) << "in-back pulls back by about a tenth";
}

}  // namespace
}  // namespace engine
