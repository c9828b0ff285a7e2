/*
 * Tests tweens by stepping a real engine through fixed frames and reading the properties they
 * drive. A test starts tweens, sets options through the builder it gets back, and advances time
 * with Frames; landing, completion callbacks and the active state are then checked frame by frame.
 * Callbacks may start, complete or kill tweens while the engine is in the middle of a step, so
 * several tests pin down what that does. Handles refer to slots that are reused, and a stale one
 * must not reach the slot's next tween.
 */
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/fadable.h"
#include "engine/fillable.h"

namespace engine {
namespace {

// A stand-in for the render components that implement the fade and fill interfaces.
class FakeImage : public Component, public Fadable, public Fillable {
 public:
  float alpha() const override { return alpha_; }
  void SetAlpha(float alpha) override { alpha_ = alpha; }
  float fillAmount() const override { return fill_; }
  void SetFillAmount(float amount) override { fill_ = amount; }

 private:
  // Alpha starts full and fill starts empty, so a fade to 0 and a fill to 0.8 both have a distance
  // to cover.
  float alpha_ = 1.0f;
  float fill_ = 0.0f;
};

constexpr float kFrame = 0.125f;  // exact in binary, so frame sums hit durations exactly

struct TweenFixture : ::testing::Test {
  // The engine must stay the first member: the two references below are initialised from it, and
  // members are initialised in the order they are declared.
  Engine engine;
  GameObject& object = engine.CreateObject("object");
  Tweens& tweens = engine.tweens();
  // Each step is one frame. At the default length a 0.5 s tween takes exactly four frames and a
  // 0.25 s one takes two.
  void Frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) engine.Step(dt);
  }
};

TEST_F(TweenFixture, MoveLandsExactlyOnItsTargetAndCompletesOnce) {
  const Vec2 target{3.3f, -1.7f};
  int completions = 0;
  const TweenHandle handle = tweens.Move(object, target, 0.5f).OnComplete([&] { ++completions; });
  Frames(2);
  // Two of four frames is half the time, and out-quad gives 1 - (1 - 0.5)^2 = 0.75 of the way.
  EXPECT_NEAR(object.transform().position().x, 0.75f * target.x, 1e-5f) << "out-quad by default";
  Frames(1);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tweens.IsTweening(object));
  Frames(1);
  // The comparison is exact, so the last step has to set the target itself and not a rounded
  // interpolation.
  EXPECT_EQ(object.transform().position(), target);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.IsTweening(object));
  EXPECT_FALSE(tweens.IsActive(handle));
  Frames(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, EachKindDrivesItsOwnPropertyInItsOwnSpace) {
  struct Case {
    const char* name;
    std::function<void(Tweens&, GameObject&)> start;
    Vec2 (*read)(const Transform&);
    Vec2 expected;
  };
  const auto world = [](const Transform& t) { return t.position(); };
  const auto local = [](const Transform& t) { return t.localPosition(); };
  // The parent sits at (10, 0) and doubles its children, so world and local differ.
  const Case cases[] = {
      {"Move", [](Tweens& t, GameObject& o) { t.Move(o, {14.0f, 6.0f}, 0.25f); }, world, {14.0f, 6.0f}},
      {"MoveX", [](Tweens& t, GameObject& o) { t.MoveX(o, 14.0f, 0.25f); }, world, {14.0f, 2.0f}},
      {"MoveY", [](Tweens& t, GameObject& o) { t.MoveY(o, 6.0f, 0.25f); }, world, {12.0f, 6.0f}},
      {"LocalMove", [](Tweens& t, GameObject& o) { t.LocalMove(o, {2.0f, 3.0f}, 0.25f); }, local, {2.0f, 3.0f}},
      {"LocalMoveX", [](Tweens& t, GameObject& o) { t.LocalMoveX(o, 2.0f, 0.25f); }, local, {2.0f, 1.0f}},
      {"LocalMoveY", [](Tweens& t, GameObject& o) { t.LocalMoveY(o, 3.0f, 0.25f); }, local, {1.0f, 3.0f}},
      {"Scale", [](Tweens& t, GameObject& o) { t.Scale(o, {2.0f, 0.5f}, 0.25f); },
       [](const Transform& t) { return t.localScale(); }, {2.0f, 0.5f}},
  };
  GameObject& parent = engine.CreateObject("parent");
  parent.transform().SetPosition({10.0f, 0.0f});
  parent.transform().SetLocalScale({2.0f, 2.0f});
  for (const Case& c : cases) {
    GameObject& child = engine.CreateObject(c.name, &parent.transform());
    // Local (1, 1) is world (10 + 2 * 1, 0 + 2 * 1) = (12, 2). That gives the untouched axis in
    // the world cases: MoveX ends at (14, 2) and MoveY at (12, 6).
    child.transform().SetLocalPosition({1.0f, 1.0f});
    c.start(tweens, child);
    Frames(2);
    const Vec2 value = c.read(child.transform());
    EXPECT_NEAR(value.x, c.expected.x, 1e-5f) << c.name;
    EXPECT_NEAR(value.y, c.expected.y, 1e-5f) << c.name;
  }
}

TEST_F(TweenFixture, AnAxisTweenLeavesTheOtherAxisToOthers) {
  tweens.LocalMoveX(object, 4.0f, 0.5f).SetEase(Ease::Linear);
  tweens.LocalMoveY(object, 8.0f, 0.25f).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(object.transform().localPosition(), (Vec2{2.0f, 8.0f}));
  // The y tween has landed by now, but the x tween still has two frames to run. If it wrote the
  // whole position, it would overwrite this -5.
  object.transform().SetLocalPosition({2.0f, -5.0f});
  Frames(2);
  EXPECT_EQ(object.transform().localPosition(), (Vec2{4.0f, -5.0f}));
}

TEST_F(TweenFixture, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
  object.transform().SetLocalScale({0.0f, 0.0f});
  // Two frames of delay are followed by two frames of movement.
  tweens.Scale(object, 1.0f, 0.25f).SetDelay(0.25f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_EQ(object.transform().localScale(), (Vec2{0.0f, 0.0f}));
  object.transform().SetLocalScale({0.5f, 0.5f});  // moved by someone else while waiting
  Frames(1);
  EXPECT_EQ(object.transform().localScale(), (Vec2{0.5f, 0.5f}));
  Frames(1);
  // Halfway from 0.5 to 1 is 0.75. A start value read when the tween was created would give 0.5
  // here, halfway from 0.
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.75f);
  Frames(1);
  EXPECT_EQ(object.transform().localScale(), (Vec2{1.0f, 1.0f}));
  EXPECT_FALSE(tweens.IsTweening(object));
}

TEST_F(TweenFixture, LoopsRestartOrYoyoAndCompleteAfterTheLast) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    int frames;
    float x;
    bool done;
  };
  // x runs from 0 to 1 over 0.5 s (four frames) per loop, linearly.
  const Case cases[] = {
      {"restart, second loop", 3, LoopType::Restart, 6, 0.5f, false},
      {"restart, after the last", 3, LoopType::Restart, 12, 1.0f, true},
      {"yoyo, on the way back", 2, LoopType::Yoyo, 5, 0.75f, false},
      {"yoyo, even count ends at the start", 2, LoopType::Yoyo, 8, 0.0f, true},
      {"yoyo, odd count ends at the end", 3, LoopType::Yoyo, 12, 1.0f, true},
      {"endless restart keeps going", -1, LoopType::Restart, 403, 0.75f, false},
      {"endless yoyo keeps going", -1, LoopType::Yoyo, 405, 0.75f, false},
  };
  for (const Case& c : cases) {
    // A fresh object for each case makes x start at 0 again.
    GameObject& looper = engine.CreateObject(c.name);
    int completions = 0;
    tweens.LocalMoveX(looper, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&completions] { ++completions; });
    // For the endless cases, 403 frames are 100 loops of four and three frames more, so x is 0.75.
    // With yoyo a round trip takes eight frames: 405 is 50 round trips and five frames, one frame
    // into the way back, again 0.75.
    Frames(c.frames);
    EXPECT_FLOAT_EQ(looper.transform().localPosition().x, c.x) << c.name;
    EXPECT_EQ(completions, c.done ? 1 : 0) << c.name;
    EXPECT_EQ(tweens.IsTweening(looper), !c.done) << c.name;
    // The endless tweens would otherwise run on through the later cases, holding a callback that
    // refers to this iteration's counter.
    tweens.Kill(looper);
  }
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTheGameIsPaused) {
  GameObject& other = engine.CreateObject("other");
  // SetUpdate(true) puts this tween on unscaled time; the same tween on the other object follows
  // the time scale and stays at its start.
  tweens.MoveX(object, 1.0f, 0.25f).SetUpdate(true);
  tweens.MoveX(other, 1.0f, 0.25f);
  engine.time().timeScale = 0.0f;
  Frames(2);
  EXPECT_EQ(object.transform().position().x, 1.0f);
  EXPECT_EQ(other.transform().position().x, 0.0f);
  EXPECT_TRUE(tweens.IsTweening(other));
}

TEST_F(TweenFixture, CompleteJumpsEveryTweenOfTheObjectToItsEnd) {
  GameObject& bystander = engine.CreateObject("bystander");
  std::vector<const char*> log;
  tweens.Move(object, {5.0f, 5.0f}, 1.0f).OnComplete([&] { log.push_back("move"); });
  // With a 2 s delay this tween has not started when Complete is called, yet it must still reach
  // its end and report completion.
  tweens.Scale(object, 3.0f, 1.0f).SetDelay(2.0f).OnComplete([&] { log.push_back("delayed scale"); });
  tweens.LocalMoveX(bystander, 9.0f, 1.0f).OnComplete([&] { log.push_back("bystander"); });
  Frames(1);
  // The result counts the tweens completed, both of this object's and not the bystander's.
  EXPECT_EQ(tweens.Complete(object), 2);
  EXPECT_EQ(object.transform().position(), (Vec2{5.0f, 5.0f}));
  EXPECT_EQ(object.transform().localScale(), (Vec2{3.0f, 3.0f}));
  EXPECT_EQ(log, (std::vector<const char*>{"move", "delayed scale"}));
  EXPECT_FALSE(tweens.IsTweening(object));
  EXPECT_TRUE(tweens.IsTweening(bystander));
  EXPECT_EQ(tweens.Complete(object), 0) << "nothing left to complete";
}

TEST_F(TweenFixture, CompletingAnEndlessLoopEndsItOnItsTarget) {
  int completions = 0;
  // An endless loop has no last pass to finish, so Complete has to end it outright: on the target,
  // with one completion.
  tweens.Move(object, {1.0f, 2.0f}, 1.0f).SetLoops(-1).OnComplete([&] { ++completions; });
  Frames(3);
  tweens.Complete(object);
  EXPECT_EQ(object.transform().position(), (Vec2{1.0f, 2.0f}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.IsTweening(object));
}

TEST_F(TweenFixture, KillStopsWhereItStandsWithoutCompletion) {
  int completions = 0;
  tweens.MoveX(object, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  tweens.Scale(object, 2.0f, 0.5f).OnComplete([&] { ++completions; });
  Frames(2);
  EXPECT_EQ(tweens.Kill(object), 2);
  Frames(4);
  // Linear movement had covered two of its four frames when it was killed. The four frames since
  // would have been enough to finish it, so 0.5 shows that nothing moved it further.
  EXPECT_EQ(object.transform().position().x, 0.5f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.activeCount(), 0);

  tweens.MoveX(object, 3.0f, 0.5f).OnComplete([&] { ++completions; });
  EXPECT_EQ(tweens.Kill(object, true), 1) << "kill with completion finishes the tween";
  EXPECT_EQ(object.transform().position().x, 3.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, ACompletionMayStartTheNextTweenOfItsObject) {
  // Out to x = -1 and back, as a merge nudge does.
  std::vector<float> landings;
  // The inner callback is created while the outer one runs. Its captures refer to the test's own
  // variables and not to the outer callback, so it stays valid after the first tween has gone.
  tweens.LocalMoveX(object, -1.0f, 0.25f).OnComplete([&] {
    landings.push_back(object.transform().localPosition().x);
    tweens.LocalMoveX(object, 0.0f, 0.25f).OnComplete([&] { landings.push_back(object.transform().localPosition().x); });
  });
  Frames(2);
  EXPECT_EQ(landings, (std::vector<float>{-1.0f}));
  EXPECT_TRUE(tweens.IsTweening(object));
  EXPECT_EQ(object.transform().localPosition().x, -1.0f) << "the follow-up starts moving next frame";
  Frames(2);
  EXPECT_EQ(landings, (std::vector<float>{-1.0f, 0.0f}));
}

TEST_F(TweenFixture, ATweenStartedByACompletionDuringCompleteKeepsRunning) {
  bool secondDone = false;
  tweens.Scale(object, 0.0f, 1.0f).OnComplete([&] {
    tweens.Scale(object, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { secondDone = true; });
  });
  // The follow-up started by the callback is not counted or completed. Complete therefore covers
  // only the tweens present when it was called; otherwise a chain that restarts itself would never
  // let it return.
  EXPECT_EQ(tweens.Complete(object), 1);
  EXPECT_EQ(object.transform().localScale(), (Vec2{0.0f, 0.0f}));
  EXPECT_TRUE(tweens.IsTweening(object));
  EXPECT_FALSE(secondDone);
  Frames(1);
  // The follow-up starts from the 0 that Complete left behind, so one of its two frames brings it
  // to 0.5.
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.5f);
  Frames(1);
  EXPECT_TRUE(secondDone);
}

TEST_F(TweenFixture, ACompletionMayKillOrCompleteOtherTweens) {
  GameObject& other = engine.CreateObject("other");
  int otherCompletions = 0;
  // The single frame below sets off a nested chain: this tween lands and completes both tweens of
  // the other object, and the callback of the second kills the tweens of this object, whose own
  // completion is still running. The set of tweens thus changes at two levels while it is being
  // stepped.
  tweens.MoveX(object, 1.0f, 0.125f).OnComplete([&] { tweens.Complete(other); });
  tweens.MoveX(other, 2.0f, 1.0f).OnComplete([&] { ++otherCompletions; });
  tweens.MoveY(other, 2.0f, 1.0f).OnComplete([&] { tweens.Kill(object); });
  Frames(1);
  EXPECT_EQ(other.transform().position(), (Vec2{2.0f, 2.0f}));
  EXPECT_EQ(otherCompletions, 1);
  EXPECT_EQ(tweens.activeCount(), 0);
  Frames(1);
  EXPECT_EQ(otherCompletions, 1) << "a completed tween is not stepped again in the same frame";
}

TEST_F(TweenFixture, ADestroyedObjectsTweensVanishSilently) {
  GameObject& doomed = engine.CreateObject("doomed");
  FakeImage& image = doomed.AddComponent<FakeImage>();
  int completions = 0;
  const TweenHandle fade = tweens.Fade(image, 0.0f, 1.0f).OnComplete([&] { ++completions; });
  tweens.Move(doomed, {1.0f, 1.0f}, 1.0f).OnComplete([&] { ++completions; });
  Frames(1);
  engine.Destroy(doomed);
  Frames(1);  // the object is freed at the end of this frame
  // With the two frames above this makes 12 * 0.125 = 1.5 s, past the 1 s durations, so surviving
  // tweens would have completed by now.
  Frames(10);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.activeCount(), 0);
  EXPECT_FALSE(tweens.IsActive(fade));
  GameObject& successor = engine.CreateObject("successor");
  EXPECT_FALSE(tweens.IsTweening(successor)) << "an object in the reused slot inherits nothing";
}

TEST_F(TweenFixture, AnInactiveObjectsTweensKeepRunning) {
  int completions = 0;
  tweens.Move(object, {1.0f, 0.0f}, 0.25f).OnComplete([&] { ++completions; });
  // Deactivating an object does not pause its tweens: it still arrives and reports completion.
  object.SetActive(false);
  Frames(2);
  EXPECT_EQ(object.transform().position().x, 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, FadeAndFillDriveTheirComponent) {
  FakeImage& image = object.AddComponent<FakeImage>();
  tweens.Fade(image, 0.0f, 0.5f).SetEase(Ease::Linear);
  tweens.Fill(image, 0.8f, 0.25f).SetEase(Ease::Linear);
  Frames(1);
  // One frame is a quarter of the fade, 1 - 0.25 = 0.75, and half of the fill, 0.8 / 2 = 0.4. The
  // two run independently on one component.
  EXPECT_FLOAT_EQ(image.alpha(), 0.75f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.4f);
  Frames(3);
  EXPECT_EQ(image.alpha(), 0.0f);
  EXPECT_EQ(image.fillAmount(), 0.8f);
}

// Samples the local scale each frame until the tween ends, which is when it must be back at start.
std::vector<Vec2> Samples(Engine& engine, GameObject& object) {
  std::vector<Vec2> samples;
  // This returns only once all of the object's tweens have ended, so an endless one must not be
  // running.
  while (engine.tweens().IsTweening(object)) {
    engine.Step(1.0f / 60.0f);
    // Sampling follows the step, so the last sample is the scale left by the frame in which the
    // tween ended.
    samples.push_back(object.transform().localScale());
  }
  return samples;
}

TEST_F(TweenFixture, PunchAndShakeSwingAndSettleExactlyWhereTheyStarted) {
  struct Case {
    const char* name;
    std::function<void(Tweens&, GameObject&)> start;
    float minX;  // bounds of the swing around the start scale of 1.5
    float maxX;
  };
  // The bounds are the start scale plus or minus the strength: 1.5 with 0.1 for the punches and
  // with 0.2 for the shake. The stiff punch, whose last argument is 0, must not swing below its
  // start, so its lower bound is 1.5 itself.
  const Case cases[] = {
      {"punch, springy", [](Tweens& t, GameObject& o) { t.PunchScale(o, {0.1f, 0.1f}, 0.5f, 10, 1.0f); }, 1.4f, 1.6f},
      {"punch, stiff", [](Tweens& t, GameObject& o) { t.PunchScale(o, {0.1f, 0.1f}, 0.5f, 10, 0.0f); }, 1.5f, 1.6f},
      {"shake", [](Tweens& t, GameObject& o) { t.ShakeScale(o, 0.5f, 0.2f); }, 1.3f, 1.7f},
  };
  for (const Case& c : cases) {
    object.transform().SetLocalScale({1.5f, 1.5f});
    c.start(tweens, object);
    const std::vector<Vec2> samples = Samples(engine, object);
    ASSERT_FALSE(samples.empty()) << c.name;
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end(),
                                                 [](Vec2 a, Vec2 b) { return a.x < b.x; });
    EXPECT_GE(low->x, c.minX - 1e-5f) << c.name;
    EXPECT_LE(high->x, c.maxX + 1e-5f) << c.name;
    // A tween that never moved would pass both bounds, so the swing also needs a least size.
    EXPECT_GT(high->x - low->x, 0.05f) << c.name << " visibly moves";
    EXPECT_EQ(samples.back(), (Vec2{1.5f, 1.5f})) << c.name;
  }
}

TEST(TweenShake, TheSameCreationOrderGivesTheSameShake) {
  std::vector<Vec2> runs[2];
  for (std::vector<Vec2>& run : runs) {
    // A new engine for each run means that whatever varies the shake has to start over with it.
    // State shared between engines, or a seed taken from the clock, would make the runs differ.
    Engine engine;
    GameObject& object = engine.CreateObject("shaken");
    engine.tweens().ShakeScale(object, 0.3f, 0.2f);
    run = Samples(engine, object);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(TweenFixture, AStaleHandleTouchesNothing) {
  const TweenHandle first = tweens.MoveX(object, 1.0f, 0.125f);
  Frames(2);  // ends, then its slot is reused below
  EXPECT_FALSE(tweens.IsActive(first));
  TweenBuilder second = tweens.MoveX(object, 5.0f, 0.25f).SetEase(Ease::Linear);
  // The slot is the same, so the index alone cannot tell the two tweens apart. The rest of the
  // handle has to, or the kill below would stop the second tween.
  EXPECT_EQ(second.handle().index, first.index);
  tweens.Kill(first);
  EXPECT_TRUE(tweens.IsActive(second));
  Frames(2);
  EXPECT_FALSE(tweens.IsActive(second));
  // The builder still refers to the ended tween. If these options took effect, they could set it
  // going again.
  second.SetLoops(-1).SetDelay(3.0f);  // options through an ended tween's builder are ignored
  Frames(1);
  EXPECT_EQ(object.transform().position().x, 5.0f);
  // A default-made handle refers to no tween, and killing it must simply return.
  tweens.Kill(TweenHandle{});
}

}  // namespace
}  // namespace engine
