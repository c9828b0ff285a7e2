/*
 * Drives an Engine frame by frame and checks when component hooks run, how activity and placement
 * pass down the hierarchy, and when destruction and scene changes take effect. Most tests build
 * objects, attach components that record their hooks, call Step and compare the record. Adding a
 * component wakes and enables it at once, while Start waits for a step; within a step the updates
 * run before the late updates, and destroyed objects and pending scene switches are dealt with at
 * the end. Logs are declared ahead of the engine because its teardown still writes to them.
 */
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/scene_load.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "lifecycle_recorder.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

using test_support::LifecycleRecorder;
using EventLog = std::vector<std::string>;

struct Marker : Component {};

// Runs a callback from its Update.
struct UpdateHook : Component {
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

// Keeps two separate counts, so a component that gets one of the hooks but not the other shows up
// as a mismatch.
struct HookCounter : Component {
  int updates = 0;
  int lateUpdates = 0;
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
};
// Its hooks are declared by the class it derives from.
struct InheritedCounter : HookCounter {};

// Records, whenever it is enabled or disabled, whether the watched object is active.
struct ActivityProbe : Component {
  // Holds a plain pointer, so the watched object must still exist whenever this component is
  // enabled or disabled.
  explicit ActivityProbe(const GameObject& object) : watched(&object) {}
  void OnEnable() override { seen.push_back(watched->activeInHierarchy()); }
  void OnDisable() override { seen.push_back(watched->activeInHierarchy()); }
  const GameObject* watched;
  std::vector<bool> seen;
};

TEST(GameObject, LifecycleRunsInCreationOrder) {
  EventLog log;  // outlives the engine, whose teardown still logs
  Engine engine;
  engine.CreateObject("a").AddComponent<LifecycleRecorder>(log);
  engine.CreateObject("b").AddComponent<LifecycleRecorder>(log);
  // All four entries come from AddComponent, before any step has run.
  EXPECT_EQ(log, (EventLog{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  log.clear();
  engine.Step(0.016f);
  // Each phase covers both objects before the next begins, so b has started by the time a gets its
  // first Update.
  EXPECT_EQ(log, (EventLog{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  log.clear();
  engine.Step(0.016f);
  EXPECT_EQ(log, (EventLog{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(GameObject, DisablingAParentDisablesItsChildren) {
  EventLog log;  // outlives the engine, whose teardown still logs
  Engine engine;
  GameObject& parent = engine.CreateObject("p");
  GameObject& child = engine.CreateObject("c", &parent.transform());
  GameObject& hiddenChild = engine.CreateObject("h", &parent.transform());
  parent.AddComponent<LifecycleRecorder>(log);
  child.AddComponent<LifecycleRecorder>(log);
  // Made inactive before the recorder is added, so this object has two reasons to be inactive once
  // the parent is switched off.
  hiddenChild.SetActive(false);
  hiddenChild.AddComponent<LifecycleRecorder>(log);
  log.clear();

  parent.SetActive(false);
  EXPECT_EQ(log, (EventLog{"p.OnDisable", "c.OnDisable"}));
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  log.clear();
  // Nothing has started yet. The Start calls are held back, not lost, and arrive in the first step
  // after the parent is active again.
  engine.Step(0.016f);
  EXPECT_TRUE(log.empty()) << "inactive objects get no Start or Update";

  parent.SetActive(true);
  EXPECT_EQ(log, (EventLog{"p.OnEnable", "c.OnEnable"})) << "a child inactive by itself stays inactive";
  log.clear();
  engine.Step(0.016f);
  EXPECT_EQ(log, (EventLog{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

TEST(GameObject, ObjectsActivatedOrDestroyedDuringUpdateKeepCreationOrder) {
  EventLog log;  // outlives the engine, whose teardown still logs
  Engine engine;
  GameObject& a = engine.CreateObject("a");
  a.AddComponent<LifecycleRecorder>(log);
  GameObject& b = engine.CreateObject("b");
  b.AddComponent<LifecycleRecorder>(log);
  // Added after b's recorder, so "b.Update" is logged before the callback changes the other
  // objects.
  auto& hook = b.AddComponent<UpdateHook>();
  GameObject& c = engine.CreateObject("c");
  c.AddComponent<LifecycleRecorder>(log);
  GameObject& d = engine.CreateObject("d");
  d.AddComponent<LifecycleRecorder>(log);
  // Gets the Start calls out of the way, leaving only the effects of the callback in the log
  // below.
  engine.Step(0.016f);
  a.SetActive(false);
  c.SetActive(false);
  hook.onUpdate = [&] {
    a.SetActive(true);
    c.SetActive(true);
    // d is still ahead in the update order, yet it gets neither Update nor LateUpdate. Its closing
    // hooks come after the others have finished LateUpdate.
    engine.Destroy(d);
  };
  log.clear();

  engine.Step(0.016f);
  EXPECT_EQ(log, (EventLog{"b.Update", "a.OnEnable", "c.OnEnable", "c.Update", "a.LateUpdate", "b.LateUpdate",
                      "c.LateUpdate", "d.OnDisable", "d.OnDestroy"}))
      << "a, already passed, waits for the next frame; c, still ahead, updates in this one";
}

TEST(GameObject, PooledObjectsUpdateOnlyWhileActiveAndTogglingThemAllocatesNothing) {
  Engine engine;
  std::vector<InheritedCounter*> pool;
  for (int i = 0; i < 16; ++i) pool.push_back(&engine.CreateObject("pooled").AddComponent<InheritedCounter>());
  const auto frame = [&](int number) {
    // Activates 4 of the 16 objects and shifts the choice by one each frame: 0, 4, 8, 12 in frame
    // 0, then 3, 7, 11, 15 in frame 1.
    for (std::size_t i = 0; i < pool.size(); ++i) pool[i]->gameObject().SetActive((i + number) % 4 == 0);
    engine.Step(0.016f);
  };
  // Four frames bring each object's turn round once, so first-time work is done before allocations
  // are counted.
  for (int number = 0; number < 4; ++number) frame(number);  // every one has started

  const test_support::AllocationCounter allocations;
  for (int number = 4; number < 44; ++number) frame(number);
  EXPECT_EQ(allocations.Count(), 0u);
  int updates = 0;
  int lateUpdates = 0;
  for (const InheritedCounter* counter : pool) {
    updates += counter->updates;
    lateUpdates += counter->lateUpdates;
  }
  // 4 warm-up frames and 40 measured ones with 4 active objects each give 176 updates.
  EXPECT_EQ(updates, 44 * 4) << "a quarter of the pool is active in each frame, hooks declared in a base class";
  EXPECT_EQ(lateUpdates, 44 * 4);
}

TEST(GameObject, ActiveInHierarchyFollowsAncestorsAndParentsBeforeAnyHookRuns) {
  EventLog log;  // outlives the engine, whose teardown still logs
  Engine engine;
  GameObject& top = engine.CreateObject("top");
  GameObject& middle = engine.CreateObject("middle", &top.transform());
  GameObject& leaf = engine.CreateObject("leaf", &middle.transform());
  leaf.AddComponent<LifecycleRecorder>(log);
  // The probe sits on the top object and watches the leaf two levels below, so its hooks show
  // whether the whole subtree is updated before the first hook runs.
  auto& probe = top.AddComponent<ActivityProbe>(leaf);
  GameObject& elsewhere = engine.CreateObject("elsewhere");
  elsewhere.SetActive(false);
  log.clear();
  probe.seen.clear();

  top.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy()) << "two levels down";
  EXPECT_EQ(engine.Find("leaf"), nullptr);
  // Logs nothing for the leaf, which is already inactive through the top object.
  middle.SetActive(false);
  top.SetActive(true);
  EXPECT_FALSE(leaf.activeInHierarchy()) << "its parent is still inactive";
  EXPECT_EQ(probe.seen, (std::vector<bool>{false, false})) << "the top's hooks saw the leaf already settled";
  // Moving out from under the inactive middle object enables the leaf. The next move, under
  // another inactive parent, disables it again, so SetParent has to run the hooks as SetActive
  // does.
  leaf.transform().SetParent(&top.transform());
  EXPECT_TRUE(leaf.activeInHierarchy());
  EXPECT_EQ(engine.Find("leaf"), &leaf);
  leaf.transform().SetParent(&elsewhere.transform());
  EXPECT_FALSE(leaf.activeInHierarchy());
  elsewhere.SetActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  EXPECT_EQ(log, (EventLog{"leaf.OnDisable", "leaf.OnEnable", "leaf.OnDisable", "leaf.OnEnable"}));
}

TEST(GameObject, DisabledComponentStartsWhenFirstEnabled) {
  EventLog log;  // outlives the engine, whose teardown still logs
  Engine engine;
  auto& recorder = engine.CreateObject("a").AddComponent<LifecycleRecorder>(log);
  // Disabled before the first step, so Start is still owed when the component is enabled later.
  recorder.SetEnabled(false);
  engine.Step(0.016f);
  log.clear();
  recorder.SetEnabled(true);
  engine.Step(0.016f);
  EXPECT_EQ(log, (EventLog{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(GameObject, DestructionTakesEffectAtTheEndOfTheFrame) {
  EventLog log;  // outlives the engine, whose teardown still logs
  Engine engine;
  GameObject& parent = engine.CreateObject("p");
  parent.AddComponent<LifecycleRecorder>(log);
  engine.CreateObject("c", &parent.transform()).AddComponent<LifecycleRecorder>(log);
  // An ObjectRef can be resolved after the object is gone, which the parent reference itself does
  // not allow. After the step below only this value is used.
  const ObjectRef parentRef = parent.ref();
  engine.Step(0.016f);
  log.clear();

  engine.Destroy(parent);
  EXPECT_EQ(engine.Resolve(parentRef), &parent) << "still there until the frame ends";
  EXPECT_TRUE(parent.isDestroying());
  engine.Step(0.016f);
  // Destroying the parent takes the child with it, and both hooks of the parent run before those
  // of the child.
  EXPECT_EQ(log, (EventLog{"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(engine.Resolve(parentRef), nullptr);
  EXPECT_TRUE(engine.objects().empty());

  GameObject& reused = engine.CreateObject("n");
  // The new object has the same index as the old reference, so resolving must compare more than
  // the index to tell them apart.
  EXPECT_EQ(reused.ref().index, parentRef.index) << "slots are reused";
  EXPECT_EQ(engine.Resolve(parentRef), nullptr) << "a stale reference stays stale after reuse";
}

TEST(GameObject, ObjectCreatedAndDestroyedInOneFrameNeverStarts) {
  EventLog log;  // outlives the engine, whose teardown still logs
  Engine engine;
  GameObject& object = engine.CreateObject("a");
  object.AddComponent<LifecycleRecorder>(log);
  // OnEnable has already run, so OnDisable and OnDestroy are still owed, although Start never
  // came.
  engine.Destroy(object);
  engine.Step(0.016f);
  EXPECT_EQ(log, (EventLog{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST(GameObject, TransformComposesParentPlacement) {
  Engine engine;
  GameObject& parent = engine.CreateObject("p");
  parent.transform().SetPosition({10.0f, 0.0f});
  parent.transform().SetLocalScale({2.0f, 2.0f});
  parent.transform().SetRotation(90.0f);
  GameObject& child = engine.CreateObject("c", &parent.transform());
  // Scaling by 2 turns (1, 0) into (2, 0), the 90 degree turn makes it (0, 2), and the parent's
  // position moves it to (10, 2).
  child.transform().SetLocalPosition({1.0f, 0.0f});
  EXPECT_NEAR(child.transform().position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(child.transform().position().y, 2.0f, 1e-4f);
  EXPECT_EQ(child.transform().lossyScale(), (Vec2{2.0f, 2.0f}));

  child.transform().SetParent(nullptr);
  EXPECT_NEAR(child.transform().position().y, 2.0f, 1e-4f) << "re-parenting keeps the world placement";
  EXPECT_NEAR(child.transform().rotation(), 90.0f, 1e-4f);
  EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST(GameObject, FindsObjectsByTypeAndName) {
  Engine engine;
  GameObject& hidden = engine.CreateObject("hidden");
  hidden.AddComponent<Marker>();
  hidden.SetActive(false);
  GameObject& shown = engine.CreateObject("shown");
  Marker& marker = shown.AddComponent<Marker>();
  // The hidden object was created first, so finding the shown marker proves that inactive ones are
  // skipped. With the flag set, the hidden one is found first.
  EXPECT_EQ(engine::FindObjectOfType<Marker>(engine), &marker);
  EXPECT_EQ(engine::FindObjectOfType<Marker>(engine, true), hidden.GetComponent<Marker>());
  EXPECT_EQ(engine.Find("shown"), &shown);
  EXPECT_EQ(engine.Find("hidden"), nullptr);
  std::vector<Marker*> all;
  engine::FindObjectsOfType(engine, all, true);
  EXPECT_EQ(all.size(), 2u);
}

TEST(GameObject, ApplicationPauseReachesActiveComponentsOnly) {
  struct PauseProbe : Component {
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
  };
  Engine engine;
  auto& active = engine.CreateObject("active").AddComponent<PauseProbe>();
  GameObject& hidden = engine.CreateObject("hidden");
  // Added while its object is still active, so the missing notifications come from the later
  // deactivation.
  auto& inactive = hidden.AddComponent<PauseProbe>();
  hidden.SetActive(false);
  engine.NotifyApplicationPause(true);
  engine.NotifyApplicationPause(false);
  EXPECT_EQ(active.seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(inactive.seen.empty());
}

TEST(Scene, PersistentObjectsSurviveASceneChange) {
  Engine engine;
  int builtA = 0;
  engine.RegisterScene("A", [&](Engine& e) {
    ++builtA;
    e.CreateObject("from-a");
  });
  engine.RegisterScene("B", [](Engine& e) { e.CreateObject("from-b"); });
  engine.LoadScene("A");
  // LoadScene only asks for the switch. The builder has run by the end of this step, which makes A
  // the current scene before the keeper is created.
  engine.Step(0.016f);
  ASSERT_EQ(builtA, 1);
  GameObject& keeper = engine.CreateObject("keeper");
  engine.DontDestroyOnLoad(keeper);

  engine.LoadScene("B");
  EXPECT_NE(engine.Find("from-a"), nullptr) << "the switch waits for the end of the frame";
  engine.Step(0.016f);
  EXPECT_EQ(engine.activeSceneName(), "B");
  EXPECT_EQ(engine.Find("from-a"), nullptr);
  EXPECT_NE(engine.Find("from-b"), nullptr);
  EXPECT_NE(engine.Find("keeper"), nullptr);
  // An unknown name is refused by the call itself and does not wait for the end of the frame.
  EXPECT_THROW(engine.LoadScene("missing"), std::invalid_argument);
}

TEST(Scene, AsyncLoadWaitsForActivation) {
  Engine engine;
  engine.RegisterScene("A", [](Engine& e) { e.CreateObject("from-a"); });
  auto load = engine.LoadSceneAsync("A");
  // Set before the first step, because a load that is allowed to activate could switch scenes
  // there.
  load->allowSceneActivation = false;
  engine.Step(0.016f);
  // A second step shows that the load really holds at 0.9 and is not just one frame late.
  engine.Step(0.016f);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(engine.Find("from-a"), nullptr);
  load->allowSceneActivation = true;
  engine.Step(0.016f);
  EXPECT_TRUE(load->isDone);
  EXPECT_NE(engine.Find("from-a"), nullptr);
}

// What the next scene draws is made behind the loading screen, a slice a frame: the load's
// progress follows the work, and the load is ready to switch only once the work is done.
TEST(Scene, AsyncLoadWaitsForTheLoadWork) {
  Engine engine;
  engine.RegisterScene("A", [](Engine& e) { e.CreateObject("from-a"); });
  int slices = 0;
  // Returns the finished share of the work: 0.25, 0.5, 0.75 and then 1 on the fourth call.
  engine.SetLoadWork([&slices] { return static_cast<float>(++slices) / 4.0f; });
  engine.Step(0.016f);
  EXPECT_EQ(slices, 0) << "no load waits for it";
  auto load = engine.LoadSceneAsync("A");
  std::vector<float> progress;
  // The limit of ten frames turns a load that never finishes into a failed comparison instead of
  // an endless loop.
  while (!load->isDone && progress.size() < 10) {
    engine.Step(0.016f);
    progress.push_back(load->progress);
  }
  // The work fills the range up to 0.9, so a quarter done reads 0.225. The fourth step reaches 0.9
  // and the switch takes a fifth, with no further call for work.
  EXPECT_EQ(progress, (std::vector<float>{0.9f * 0.25f, 0.9f * 0.5f, 0.9f * 0.75f, 0.9f, 1.0f}));
  EXPECT_NE(engine.Find("from-a"), nullptr);
  EXPECT_EQ(slices, 4) << "asked for only while the load waited below 0.9";
}

TEST(Scene, PrefabBuildsAFreshObjectEachTime) {
  Engine engine;
  // The prefab is a function that builds its objects on each call, so instances share no objects
  // or components.
  Prefab plane = [](Engine& e, Transform* parent) -> GameObject& {
    GameObject& root = e.CreateObject("plane", parent);
    e.CreateObject("wing", &root.transform());
    root.AddComponent<Marker>();
    return root;
  };
  GameObject& first = engine.Instantiate(plane);
  GameObject& second = engine.Instantiate(plane, &first.transform());
  EXPECT_NE(&first, &second);
  // The first object has its own wing and the second plane, which was instantiated under it.
  EXPECT_EQ(first.transform().childCount(), 2);
  EXPECT_NE(second.transform().Find("wing"), nullptr);
  EXPECT_NE(second.GetComponent<Marker>(), nullptr);
}

}  // namespace
}  // namespace engine
