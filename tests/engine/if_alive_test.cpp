/*
 * Checks that a callback wrapped by IfAlive gets its objects while they exist and does nothing
 * once one of them has gone. The fixture supplies one engine with a plane component and a star
 * object, and its tests wrap a lambda, destroy something, then call the wrapper directly or let a
 * tween's completion call it. The last test makes its own engine, because it has to end the engine
 * before the call.
 */
#include "engine/game_object.h"
#include "engine/if_alive.h"
#include "engine/tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace engine {
namespace {

struct Plane : Component {
  int level = 1;
};

struct IfAliveFixture : ::testing::Test {
  Engine engine;
  Plane& plane = engine.CreateObject("plane").AddComponent<Plane>();
  GameObject& star = engine.CreateObject("star");
  // 0.125 is exact in binary, so two frames add up to the 0.25 second tween below with no rounding
  // left over.
  void Frame() { engine.Step(0.125f); }
};

TEST_F(IfAliveFixture, RunsWithTheObjectsFirstAndTheCallersArgumentsAfter) {
  std::string seen;
  const std::function<void(int)> call = IfAlive(plane, star, [&seen](Plane& p, GameObject& s, int amount) {
    seen = std::to_string(p.level) + " " + s.name() + " " + std::to_string(amount);
  });
  plane.level = 4;  // read when called, not when wrapped
  call(7);
  EXPECT_EQ(seen, "4 star 7");
}

TEST_F(IfAliveFixture, DoesNotRunOnceAnyOfItsObjectsHasGone) {
  struct Case {
    const char* name;
    bool destroyPlane;  // else the star
    bool flush;         // let the frame end, so that the object is really gone
  };
  const Case cases[] = {
      {"the component's object marked for destruction", true, false},
      {"the component's object destroyed", true, true},
      {"the other object destroyed", false, true},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh pair, since the round before destroyed one of its two objects.
    Plane& target = engine.CreateObject("target").AddComponent<Plane>();
    GameObject& other = engine.CreateObject("other");
    bool ran = false;
    const auto call = IfAlive(target, other, [&ran](Plane&, GameObject&) { ran = true; });
    engine.Destroy(c.destroyPlane ? target.gameObject() : other);
    if (c.flush) Frame();
    call();
    EXPECT_FALSE(ran) << c.name;
  }
}

TEST_F(IfAliveFixture, ATweenCompletionOnAnotherObjectSkipsTheOneThatWent) {
  bool landed = false;
  int levelSeen = 0;
  engine.tweens().Move(star, {1.0f, 0.0f}, 0.25f).OnComplete(IfAlive(plane, [&](Plane& p) {
    landed = true;
    levelSeen = p.level;
  }));
  engine.Destroy(plane.gameObject());
  // Four frames cover 0.5 seconds, twice the length of the tween, so its completion is due well
  // before the checks.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_FALSE(landed) << "the star's tween ended, but the plane it would have touched is gone";
  EXPECT_EQ(levelSeen, 0);
  EXPECT_FALSE(engine.tweens().IsTweening(star));
}

TEST(IfAlive, DoesNotRunOnceTheEngineHasGone) {
  bool ran = false;
  // Declared outside the engine's block so that the wrapper outlives both the engine and the
  // object it refers to.
  std::function<void()> call;
  {
    Engine engine;
    GameObject& object = engine.CreateObject("object");
    call = IfAlive(object, [&ran](GameObject&) { ran = true; });
  }
  call();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
