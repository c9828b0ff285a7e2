#include "combat/animation_frame.h"
#include "engine/game_object.h"
#include "harness/owned_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_calls.h"
#include "engine/scene/sprite_renderer.h"

namespace {

// The art names a flip-book shows over `frames` frames of `seconds` each.
std::vector<std::string> Shown(std::vector<std::string> sprites, int fps_speed, int frames, float seconds) {
  engine::test_support::OwnedEngine engine;
  engine::GameObject& object = engine::CreateObject(engine, "flag");
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.art.Set("start");
  auto& animation = object.AddComponent<AnimationFrame>();
  animation.sprite_renderer = &renderer;
  animation.sprite_frames = std::move(sprites);
  animation.fps_speed = fps_speed;
  std::vector<std::string> shown;
  for (int i = 0; i < frames; ++i) {
    engine::Step(engine, seconds);
    if (shown.empty() || shown.back() != renderer.art.name()) shown.push_back(renderer.art.name());
  }
  return shown;
}

TEST(AnimationFrame, CyclesThroughEveryFrameButTheFirst) {
  // Two cycles a second over three frames: a step every 1/6 s, so every second 0.1 s frame.
  EXPECT_EQ(Shown({"a", "b", "c"}, 2, 8, 0.1f), (std::vector<std::string>{"start", "b", "c", "b", "c"}));
}

TEST(AnimationFrame, ASpeedBelowOneCountsAsOneCyclePerSecond) {
  // A third of a second per frame of three: the second frame shows after four 0.1 s steps, not two.
  EXPECT_EQ(Shown({"a", "b", "c"}, 0, 4, 0.1f), (std::vector<std::string>{"start", "b"}));
}

TEST(AnimationFrame, FewerThanTwoFramesLeaveTheStartingPicture) {
  for (const auto& frames : {std::vector<std::string>{}, std::vector<std::string>{"a"}}) {
    EXPECT_EQ(Shown(frames, 5, 10, 0.1f), (std::vector<std::string>{"start"})) << frames.size();
  }
}

}  // namespace
