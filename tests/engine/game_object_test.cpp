#include "engine/game_object.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "lifecycle_recorder.h"

namespace engine {
namespace {

using test_support::LifecycleRecorder;
using Log = std::vector<std::string>;

struct Marker : Component {};

TEST(GameObject, LifecycleRunsInCreationOrder) {
  Log log;  // outlives the engine, whose teardown still logs
  Engine engine;
  engine.CreateObject("a").AddComponent<LifecycleRecorder>(log);
  engine.CreateObject("b").AddComponent<LifecycleRecorder>(log);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  log.clear();
  engine.Step(0.016f);
  EXPECT_EQ(log, (Log{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  log.clear();
  engine.Step(0.016f);
  EXPECT_EQ(log, (Log{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(GameObject, DisablingAParentDisablesItsChildren) {
  Log log;  // outlives the engine, whose teardown still logs
  Engine engine;
  GameObject& parent = engine.CreateObject("p");
  GameObject& child = engine.CreateObject("c", &parent.transform());
  GameObject& hiddenChild = engine.CreateObject("h", &parent.transform());
  parent.AddComponent<LifecycleRecorder>(log);
  child.AddComponent<LifecycleRecorder>(log);
  hiddenChild.SetActive(false);
  hiddenChild.AddComponent<LifecycleRecorder>(log);
  log.clear();

  parent.SetActive(false);
  EXPECT_EQ(log, (Log{"p.OnDisable", "c.OnDisable"}));
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  log.clear();
  engine.Step(0.016f);
  EXPECT_TRUE(log.empty()) << "inactive objects get no Start or Update";

  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"p.OnEnable", "c.OnEnable"})) << "a child inactive by itself stays inactive";
  log.clear();
  engine.Step(0.016f);
  EXPECT_EQ(log, (Log{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

TEST(GameObject, DisabledComponentStartsWhenFirstEnabled) {
  Log log;  // outlives the engine, whose teardown still logs
  Engine engine;
  auto& recorder = engine.CreateObject("a").AddComponent<LifecycleRecorder>(log);
  recorder.SetEnabled(false);
  engine.Step(0.016f);
  log.clear();
  recorder.SetEnabled(true);
  engine.Step(0.016f);
  EXPECT_EQ(log, (Log{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(GameObject, DestructionTakesEffectAtTheEndOfTheFrame) {
  Log log;  // outlives the engine, whose teardown still logs
  Engine engine;
  GameObject& parent = engine.CreateObject("p");
  parent.AddComponent<LifecycleRecorder>(log);
  engine.CreateObject("c", &parent.transform()).AddComponent<LifecycleRecorder>(log);
  const ObjectRef parentRef = parent.ref();
  engine.Step(0.016f);
  log.clear();

  engine.Destroy(parent);
  EXPECT_EQ(engine.Resolve(parentRef), &parent) << "still there until the frame ends";
  EXPECT_TRUE(parent.isDestroying());
  engine.Step(0.016f);
  EXPECT_EQ(log, (Log{"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(engine.Resolve(parentRef), nullptr);
  EXPECT_TRUE(engine.objects().empty());

  GameObject& reused = engine.CreateObject("n");
  EXPECT_EQ(reused.ref().index, parentRef.index) << "slots are reused";
  EXPECT_EQ(engine.Resolve(parentRef), nullptr) << "a stale reference stays stale after reuse";
}

TEST(GameObject, ObjectCreatedAndDestroyedInOneFrameNeverStarts) {
  Log log;  // outlives the engine, whose teardown still logs
  Engine engine;
  GameObject& object = engine.CreateObject("a");
  object.AddComponent<LifecycleRecorder>(log);
  engine.Destroy(object);
  engine.Step(0.016f);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST(GameObject, TransformComposesParentPlacement) {
  Engine engine;
  GameObject& parent = engine.CreateObject("p");
  parent.transform().SetPosition({10.0f, 0.0f});
  parent.transform().SetLocalScale({2.0f, 2.0f});
  parent.transform().SetRotation(90.0f);
  GameObject& child = engine.CreateObject("c", &parent.transform());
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
  EXPECT_EQ(engine.FindObjectOfType<Marker>(), &marker);
  EXPECT_EQ(engine.FindObjectOfType<Marker>(true), hidden.GetComponent<Marker>());
  EXPECT_EQ(engine.Find("shown"), &shown);
  EXPECT_EQ(engine.Find("hidden"), nullptr);
  std::vector<Marker*> all;
  engine.FindObjectsOfType(all, true);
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
  EXPECT_THROW(engine.LoadScene("missing"), std::invalid_argument);
}

TEST(Scene, AsyncLoadWaitsForActivation) {
  Engine engine;
  engine.RegisterScene("A", [](Engine& e) { e.CreateObject("from-a"); });
  auto load = engine.LoadSceneAsync("A");
  load->allowSceneActivation = false;
  engine.Step(0.016f);
  engine.Step(0.016f);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(engine.Find("from-a"), nullptr);
  load->allowSceneActivation = true;
  engine.Step(0.016f);
  EXPECT_TRUE(load->isDone);
  EXPECT_NE(engine.Find("from-a"), nullptr);
}

TEST(Scene, PrefabBuildsAFreshObjectEachTime) {
  Engine engine;
  Prefab plane = [](Engine& e, Transform* parent) -> GameObject& {
    GameObject& root = e.CreateObject("plane", parent);
    e.CreateObject("wing", &root.transform());
    root.AddComponent<Marker>();
    return root;
  };
  GameObject& first = engine.Instantiate(plane);
  GameObject& second = engine.Instantiate(plane, &first.transform());
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.transform().childCount(), 2);
  EXPECT_NE(second.transform().Find("wing"), nullptr);
  EXPECT_NE(second.GetComponent<Marker>(), nullptr);
}

}  // namespace
}  // namespace engine
