/*
 * Exercises a component type that allows one live instance, through a small manager that counts
 * its own set-ups. Adding the component runs Awake, which claims the static Instance or marks the
 * newcomer's object for destruction, and a Step carries the destruction out. Instance is shared by
 * the whole process, so a case must not leave one behind for the next.
 */
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "foundation/singleton.h"
#include "harness/owned_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A manager that records whether its own set-up ran past the singleton's.
class CounterManager : public Singleton<CounterManager> {
 public:
  void Awake() override {
    Singleton::Awake();
    // For a duplicate the base Awake still returns normally, so the derived class has to stop by
    // itself before any set-up of its own.
    if (!IsInstance()) return;
    ++setUps;
  }
  int setUps = 0;
};

class SingletonTest : public testing::Test {
 protected:
  engine::test_support::OwnedEngine engine;

  CounterManager& AddManager(const std::string& name) {
    return engine::CreateObject(engine, name).AddComponent<CounterManager>();
  }
};

TEST_F(SingletonTest, TheFirstInstanceWinsAndADuplicateDestroysItsWholeObject) {
  CounterManager& first = AddManager("first");
  engine::GameObject& duplicateObject = engine::CreateObject(engine, "second");
  engine::GameObject& child = engine::CreateObject(engine, "child", &duplicateObject.transform());
  CounterManager& duplicate = duplicateObject.AddComponent<CounterManager>();

  EXPECT_EQ(CounterManager::Instance, &first);
  EXPECT_TRUE(duplicateObject.isDestroying());
  EXPECT_TRUE(child.isDestroying());
  EXPECT_EQ(duplicate.setUps, 0) << "a duplicate stops before its own set-up";
  EXPECT_EQ(first.setUps, 1);

  // Until this step the duplicate is only marked; afterwards the references to it and its child
  // must not be used.
  engine::Step(engine, 0.1f);
  EXPECT_EQ(engine::Find(engine, "second"), nullptr);
  EXPECT_EQ(CounterManager::Instance, &first) << "the duplicate's tear-down leaves the first instance in place";
}

TEST_F(SingletonTest, InstanceAwakeSearchesTheSceneWhenThereIsNoInstance) {
  EXPECT_EQ(CounterManager::InstanceAwake(), nullptr);
  CounterManager& manager = AddManager("manager");
  // Adding the manager has already set Instance, so it is cleared to make InstanceAwake search.
  CounterManager::Instance = nullptr;  // as before the manager's own set-up
  EXPECT_EQ(CounterManager::InstanceAwake(), &manager);
  EXPECT_EQ(CounterManager::Instance, &manager);
}

TEST_F(SingletonTest, AnInactiveManagerIsNotFoundBySearching) {
  engine::GameObject& object = engine::CreateObject(engine, "manager");
  object.SetActive(false);
  object.AddComponent<CounterManager>();
  CounterManager::Instance = nullptr;
  EXPECT_EQ(CounterManager::InstanceAwake(), nullptr);
}

TEST_F(SingletonTest, OnlyAPersistentInstanceSurvivesASceneLoad) {
  struct Case {
    const char* name;
    bool persistent;
    bool survives;
  };
  engine::RegisterScene(engine, "empty", [](engine::Engine&) {});
  for (const Case& c : {Case{"persistent", true, true}, Case{"scene-bound", false, false}}) {
    CounterManager& manager = AddManager(c.name);
    manager.SetPersistent(c.persistent);
    engine::LoadScene(engine, "empty");
    engine::Step(engine, 0.1f);
    EXPECT_EQ(engine::Find(engine, c.name) != nullptr, c.survives) << c.name;
    // Compares addresses only, because a manager that did not survive the load is already
    // destroyed.
    EXPECT_EQ(CounterManager::Instance == &manager, c.survives) << c.name;
    // A survivor has to be removed by hand, or the manager of the next row would be treated as its
    // duplicate.
    if (c.survives) engine::Destroy(manager.gameObject());
    engine::Step(engine, 0.1f);
    EXPECT_EQ(CounterManager::Instance, nullptr) << c.name << ": a destroyed instance is never left dangling";
  }
}

TEST(SingletonWithoutEngine, InstanceAwakeIsNone) { EXPECT_EQ(CounterManager::InstanceAwake(), nullptr); }

}  // namespace
