/*
 * Coroutines are started on a component that owns them, and engine.Step carries them from one wait
 * to the next. Most tests start a routine, step a number of frames and compare a flag or counter
 * that the body writes through a reference. They settle when a body resumes, what ends it early
 * (its handle, its owner or an exception), and that its memory is reused.
 */
#include "engine/routine.h"
#include "engine/routine_runner.h"
#include "engine/time.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/engine.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

// Adds nothing of its own. It only serves as an owner that routines can be started on.
struct Host : Component {};

// Counts how many times its body resumed, one step per wait.
Routine Counter(int& steps, int waits) {
  for (int i = 0; i < waits; ++i) {
    ++steps;
    co_await NextFrame{};
  }
  // This last step follows the final wait, so a routine that runs to its end counts waits + 1
  // steps.
  ++steps;
}

Routine WaitGame(bool& done, float seconds) {
  co_await WaitSeconds{seconds};
  done = true;
}

Routine WaitReal(bool& done, float seconds) {
  co_await WaitRealSeconds{seconds};
  done = true;
}

struct RoutineFixture : ::testing::Test {
  Engine engine;
  // Initialised from engine, so it must stay declared after it.
  Host& host = engine.CreateObject("host").AddComponent<Host>();
  // An eighth of a second is exact in binary, so four frames add up to exactly 0.5 and the tests
  // can name the very frame in which a wait ends.
  void Frames(int count, float dt = 0.125f) {
    for (int i = 0; i < count; ++i) engine.Step(dt);
  }
};

TEST_F(RoutineFixture, RunsAtOnceUntilTheFirstWaitThenOncePerFrame) {
  int steps = 0;
  const RoutineHandle handle = host.StartRoutine(Counter(steps, 2));
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(engine.routines().IsRunning(handle));
  Frames(1);
  EXPECT_EQ(steps, 2);
  Frames(1);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(engine.routines().IsRunning(handle)) << "the handle goes stale when the routine ends";
}

TEST_F(RoutineFixture, ARoutineThatNeverWaitsReturnsANullHandle) {
  int steps = 0;
  // The body has already finished when StartRoutine returns, so there is nothing left for a handle
  // to refer to.
  EXPECT_TRUE(host.StartRoutine(Counter(steps, 0)).IsNull());
  EXPECT_EQ(steps, 1);
}

struct SecondsCase {
  const char* name;
  float timeScale;
  float seconds;
  int framesOfEighthSecond;
  bool gameDone;
  bool realDone;
};

TEST_F(RoutineFixture, GameSecondsFollowTheTimeScaleRealSecondsDoNot) {
  // At half speed a frame of 0.125 adds 0.0625 game seconds: four frames reach 0.25 and eight
  // reach 0.5. When paused, 40 frames are 5 real seconds but no game time.
  const SecondsCase cases[] = {
      {"normal speed, not yet", 1.0f, 0.5f, 3, false, false},
      {"normal speed, reached", 1.0f, 0.5f, 4, true, true},
      {"half speed", 0.5f, 0.5f, 4, false, true},
      {"half speed, twice as long", 0.5f, 0.5f, 8, true, true},
      {"paused", 0.0f, 0.5f, 40, false, true},
  };
  for (const SecondsCase& c : cases) {
    engine.time().timeScale = c.timeScale;
    bool gameDone = false;
    bool realDone = false;
    host.StartRoutine(WaitGame(gameDone, c.seconds));
    host.StartRoutine(WaitReal(realDone, c.seconds));
    Frames(c.framesOfEighthSecond);
    EXPECT_EQ(gameDone, c.gameDone) << c.name;
    EXPECT_EQ(realDone, c.realDone) << c.name;
    // A wait that has not ended still refers to the two flags of this round. If it ran on into the
    // next round, it would write to variables that no longer exist.
    host.StopAllRoutines();
  }
}

TEST_F(RoutineFixture, WaitUntilPollsOncePerFrame) {
  int polls = 0;
  bool open = false;
  bool done = false;
  // The lambda is kept in a named variable because the coroutine reaches its captures through the
  // lambda object. Called as a temporary, it would be gone by the first resume.
  auto routine = [&]() -> Routine {
    co_await WaitUntil{[&] {
      ++polls;
      return open;
    }};
    done = true;
  };
  host.StartRoutine(routine());
  Frames(3);
  EXPECT_EQ(polls, 4) << "once at the wait, then once per frame";
  open = true;
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(RoutineFixture, AwaitingAnotherRoutineResumesAfterItEnds) {
  std::vector<std::string> log;
  auto child = [&]() -> Routine {
    log.push_back("child start");
    co_await WaitSeconds{0.3f};
    log.push_back("child end");
  };
  auto parent = [&]() -> Routine {
    log.push_back("parent start");
    co_await child();
    log.push_back("parent resumed");
  };
  host.StartRoutine(parent());
  // Two frames make 0.25 seconds, short of the child's 0.3, so only the two start lines are
  // logged. The third frame reaches 0.375.
  Frames(2);
  EXPECT_EQ(log.size(), 2u);
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent resumed"}));
}

TEST_F(RoutineFixture, WaitRoutineByHandle) {
  bool first = false;
  bool second = false;
  const RoutineHandle firstHandle = host.StartRoutine(WaitGame(first, 0.3f));
  auto follower = [&]() -> Routine {
    co_await WaitRoutine{firstHandle};
    second = true;
  };
  host.StartRoutine(follower());
  Frames(3);
  EXPECT_TRUE(first);
  // The follower is given one more frame after the routine it waits for has ended.
  Frames(1);
  EXPECT_TRUE(second);
}

TEST_F(RoutineFixture, AWaitForAnotherOwnersRoutineEndsWhenThatOwnerGoes) {
  struct Case {
    const char* name;
    void (*end)(Engine&, Host&);
  };
  const Case cases[] = {
      {"component disabled", [](Engine&, Host& h) { h.SetEnabled(false); }},
      {"object deactivated", [](Engine&, Host& h) { h.gameObject().SetActive(false); }},
      {"object destroyed", [](Engine& e, Host& h) { e.Destroy(h.gameObject()); }},
  };
  for (const Case& c : cases) {
    Host& other = engine.CreateObject("other").AddComponent<Host>();
    bool awaitedDone = false;
    // The awaited routine would need 1000 seconds, so within these few frames the wait can end
    // only because the owner goes.
    const RoutineHandle awaited = other.StartRoutine(WaitGame(awaitedDone, 1000.0f));
    bool waitEnded = false;
    auto waiter = [&]() -> Routine {
      co_await WaitRoutine{awaited};
      waitEnded = true;
    };
    const RoutineHandle waiting = host.StartRoutine(waiter());
    Frames(1);
    c.end(engine, other);
    Frames(2);  // a destroyed object goes at the end of the first frame
    EXPECT_TRUE(waitEnded) << c.name;
    EXPECT_FALSE(awaitedDone) << c.name;
    EXPECT_FALSE(engine.routines().IsRunning(waiting)) << c.name;
  }
}

TEST_F(RoutineFixture, ARoutineAwaitedByHandleOutlivesTheOwnerOfTheWait) {
  Host& other = engine.CreateObject("other").AddComponent<Host>();
  bool awaitedDone = false;
  const RoutineHandle awaited = other.StartRoutine(WaitGame(awaitedDone, 0.3f));
  auto waiter = [&]() -> Routine { co_await WaitRoutine{awaited}; };
  host.StartRoutine(waiter());
  // From the end of the next frame host refers to a destroyed component, so nothing below may use
  // it.
  engine.Destroy(host.gameObject());
  Frames(1);
  EXPECT_TRUE(engine.routines().IsRunning(awaited)) << "it belongs to its own owner, not to whoever waits";
  // With the frame before, this makes 0.5 seconds, enough for the 0.3 that the awaited routine
  // needs.
  Frames(3);
  EXPECT_TRUE(awaitedDone);
}

TEST_F(RoutineFixture, StopsByHandleWithItsChildren) {
  bool childDone = false;
  auto parent = [&]() -> Routine { co_await WaitGame(childDone, 0.2f); };
  const RoutineHandle handle = host.StartRoutine(parent());
  // The parent and the child it awaits are counted separately, and the child has already started
  // within StartRoutine.
  EXPECT_EQ(engine.routines().runningCount(), 2);
  host.StopRoutine(handle);
  EXPECT_EQ(engine.routines().runningCount(), 0);
  // Five frames are 0.625 seconds, so a child that was still running would have finished its 0.2
  // by now.
  Frames(5);
  EXPECT_FALSE(childDone);
  host.StopRoutine(handle);  // stale: ignored
}

TEST_F(RoutineFixture, StopsWhenTheOwnerIsDisabledOrDestroyed) {
  struct Case {
    const char* name;
    void (*end)(Engine&, Host&);
  };
  const Case cases[] = {
      {"object deactivated", [](Engine&, Host& h) { h.gameObject().SetActive(false); }},
      {"component disabled", [](Engine&, Host& h) { h.SetEnabled(false); }},
      {"object destroyed", [](Engine& e, Host& h) { e.Destroy(h.gameObject()); }},
  };
  for (const Case& c : cases) {
    Host& owner = engine.CreateObject("owner").AddComponent<Host>();
    bool done = false;
    const RoutineHandle handle = owner.StartRoutine(WaitGame(done, 0.2f));
    c.end(engine, owner);
    Frames(5);
    EXPECT_FALSE(done) << c.name;
    EXPECT_FALSE(engine.routines().IsRunning(handle)) << c.name;
  }
  bool done = false;
  host.gameObject().SetActive(false);
  EXPECT_TRUE(host.StartRoutine(WaitGame(done, 0.1f)).IsNull()) << "an inactive owner starts nothing";
}

TEST_F(RoutineFixture, ARoutineMayStopItself) {
  int steps = 0;
  RoutineHandle self;
  auto routine = [&]() -> Routine {
    for (;;) {
      ++steps;
      // The first step runs inside StartRoutine, before self is assigned, so the routine can stop
      // itself only in a later step. StopRoutine returns into the running body, which goes on to
      // the co_await and is not resumed from there. The count therefore stays at 3 although the
      // loop has no end.
      if (steps == 3) host.StopRoutine(self);
      co_await NextFrame{};
    }
  };
  self = host.StartRoutine(routine());
  Frames(5);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(engine.routines().IsRunning(self));
}

TEST_F(RoutineFixture, StartedInUpdateResumesNextFrame) {
  struct Starter : Component {
    int* steps = nullptr;
    bool started = false;
    void Update() override {
      // Update runs in each frame, and without this guard a second routine would start in the
      // second frame and spoil the count.
      if (started) return;
      started = true;
      StartRoutine(Counter(*steps, 1));
    }
  };
  int steps = 0;
  engine.CreateObject("starter").AddComponent<Starter>().steps = &steps;
  // The routine takes its first step at once, inside Update, and must not be resumed again in that
  // same frame.
  Frames(1);
  EXPECT_EQ(steps, 1);
  Frames(1);
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutineFixture, RestartedRoutinesReuseTheirFrames) {
  int steps = 0;
  // Two routines are alive together here, while the measured rounds need only one at a time, so
  // the frames left over from the warm-up are enough.
  for (int warmUp = 0; warmUp < 2; ++warmUp) host.StartRoutine(Counter(steps, 1));
  Frames(2);
  const test_support::AllocationCounter allocations;
  for (int round = 0; round < 50; ++round) {
    host.StartRoutine(Counter(steps, 1));
    Frames(2);
  }
  EXPECT_EQ(allocations.Count(), 0u) << "a routine's frame comes back when it ends";
  // With one wait each routine takes two steps: 4 from the warm-up and 100 from the rounds.
  EXPECT_EQ(steps, 2 * 2 + 50 * 2);
}

// A routine whose frame is larger than any other test's, so that its size class is its own.
Routine WaitWithScratch(int& steps) {
  std::array<char, 2000> scratch{};  // used after the wait, so it lives in the frame
  co_await WaitSeconds{1000.0f};
  steps += scratch[0] + 1;
}

TEST_F(RoutineFixture, EverMoreRoutinesAliveAtOnceReachTheHeapInFewFrames) {
  int steps = 0;
  int startsThatAllocated = 0;
  // No frame is stepped here, so no routine ends and the number alive really climbs to 100.
  // Capacities that double from 1 pass 100 after eight growths (1, 2, 4 and so on to 128), well
  // within the limit of 16, while growth by one would allocate at each start.
  for (int alive = 1; alive <= 100; ++alive) {
    // A new counter for each round measures that one start alone.
    const test_support::AllocationCounter allocations;
    host.StartRoutine(WaitWithScratch(steps));
    if (allocations.Count() > 0) ++startsThatAllocated;
  }
  EXPECT_LE(startsThatAllocated, 16) << "the frames kept grow by doubling, not one at every new record";
}

TEST_F(RoutineFixture, AnExceptionInARoutineReachesTheCaller) {
  auto failing = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("broken routine");
  };
  host.StartRoutine(failing());
  // The exception leaves through engine.Step, in the frame that resumed the routine. The broken
  // routine must be gone afterwards, which the count of 0 confirms.
  EXPECT_THROW(Frames(1), std::runtime_error);
  EXPECT_EQ(engine.routines().runningCount(), 0);
}

}  // namespace
}  // namespace engine
