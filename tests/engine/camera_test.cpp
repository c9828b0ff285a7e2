/*
 * Checks the mapping between screen pixels, which start at the top-left with y pointing down, and
 * world units with y pointing up. It also checks how Camera::main chooses among several cameras.
 * Each test creates its own Engine, and the first conversion test relies on the camera's default
 * size and viewport.
 */
#include "engine/camera.h"
#include "engine/game_object.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

namespace engine {
namespace {

constexpr float WorldTolerance = 1e-4f;  // world units
constexpr float PixelTolerance = 1e-3f;  // logical pixels

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

struct ConversionCase {
  const char* name;
  Vec2 cameraPosition;
  float cameraRotation;
  Vec2 screen;
  Vec2 world;
};

// In the moved case, pixel (0, 960) is the bottom-left corner, (-2.8125, -5) from the centre;
// adding the camera position (1, 2) gives (1 - 2.8125, -3). In the turned case, the top centre (0,
// 5) turns 90 degrees counter-clockwise to (-5, 0).
TEST(Camera, ConvertsBetweenScreenAndWorld) {
  // 540x960 pixels and half height 5: 1/96 world unit per pixel, half width 2.8125.
  const ConversionCase cases[] = {
      {"centre", {0, 0}, 0, {270, 480}, {0, 0}},
      {"top-left corner", {0, 0}, 0, {0, 0}, {-2.8125f, 5}},
      {"bottom-right corner", {0, 0}, 0, {540, 960}, {2.8125f, -5}},
      {"moved camera", {1, 2}, 0, {0, 960}, {1 - 2.8125f, -3}},
      {"turned camera", {0, 0}, 90, {270, 0}, {-5, 0}},
  };
  Engine engine;
  Camera& camera = engine.CreateObject("camera").AddComponent<Camera>();
  for (const ConversionCase& c : cases) {
    // One camera serves all the cases, so both position and rotation are set each time and nothing
    // carries over.
    camera.transform().SetPosition(c.cameraPosition);
    camera.transform().SetRotation(c.cameraRotation);
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, WorldTolerance, std::string(c.name) + " to world");
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, PixelTolerance, std::string(c.name) + " to screen");
  }
}

TEST(Camera, RoundTripsAnyPointWithOtherViewports) {
  Engine engine;
  Camera& camera = engine.CreateObject("camera").AddComponent<Camera>();
  camera.orthographicSize = 8.0f;
  camera.viewportSize = {1080, 1920};
  camera.transform().SetPosition({-3, 7});
  camera.transform().SetRotation(30);
  // Half width is the half height times the aspect ratio: 8 * 1080 / 1920 = 4.5.
  EXPECT_FLOAT_EQ(camera.orthographicHalfWidth(), 4.5f);
  // The last point lies outside the viewport; conversion must not clamp it.
  for (const Vec2 screen : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{123.5f, 1700}, Vec2{-50, 2500}}) {
    ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen, PixelTolerance, "round trip");
  }
}

TEST(Camera, MainPrefersTheTaggedActiveCamera) {
  Engine engine;
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject& inactive = engine.CreateObject("inactive");
  inactive.SetTag(Camera::MainCameraTag);
  inactive.AddComponent<Camera>();
  // A tag on an inactive object must not win, so the untagged but active camera is chosen next.
  inactive.SetActive(false);
  Camera& first = engine.CreateObject("first").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &first) << "no active tagged camera: the first active one";
  GameObject& tagged = engine.CreateObject("tagged");
  tagged.SetTag(Camera::MainCameraTag);
  Camera& main = tagged.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &main);
  // Disabling just the component is enough to lose the role, even though its object stays active
  // and tagged.
  main.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
}

}  // namespace
}  // namespace engine
