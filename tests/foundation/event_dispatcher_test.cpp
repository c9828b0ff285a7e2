/*
 * Exercises an event bus that keeps a list of callbacks per action key and calls them in
 * registration order. The listeners append text to one shared log, so each test compares the log
 * with the exact sequence of calls it expects. The fixture supplies an engine holding one bus, and
 * its tests cover direct registration, callbacks that change the bus during a post, the forwarding
 * helpers and subscriptions that unregister themselves. The final test leaves the fixture out in
 * order to run without a bus.
 */
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "foundation/event_dispatcher.h"
#include "harness/owned_engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/action_event_dispatcher.h"
#include "foundation/action_manager_extension.h"

namespace {

using ActionID = ActionEnums::ActionID;
using Calls = std::vector<std::string>;

// Lives at namespace scope because LogAction is a plain function with no object to write to. It
// outlasts each test, so SetUp has to empty it.
Calls calls;

// The name goes in front of the payload text, so a post of 7 heard by a is logged as "a:7" and the
// order of listeners can be read from the log.
struct Listener {
  std::string name;
  void OnAction(const engine::Payload& payload) { calls.push_back(name + ":" + payload.Describe()); }
};

void LogAction(const engine::Payload& payload) { calls.push_back("free:" + payload.Describe()); }

class EventDispatcherTest : public testing::Test {
 protected:
  void SetUp() override { calls.clear(); }

  // Clears the log first, so the result holds only the calls made during this post, including
  // those from posts nested inside it.
  Calls Posted(ActionID id, const engine::Payload& payload = {}) {
    calls.clear();
    bus.PostEvent(id, payload);
    return calls;
  }

  // Must stay ahead of bus, whose initialiser creates an object in this engine. Members are
  // destroyed in reverse order, so the engine goes last, after the listeners.
  engine::test_support::OwnedEngine engine;
  ActionEventDispatcher& bus = engine::CreateObject(engine, "bus").AddComponent<ActionEventDispatcher>();
  Listener a{"a"};
  Listener b{"b"};
};

TEST_F(EventDispatcherTest, PostingAKeyNobodyRegisteredDoesNothing) {
  EXPECT_EQ(Posted(ActionID::SpeedUp, true), Calls{});
  EXPECT_FALSE(bus.HasKey(ActionID::SpeedUp));
}

TEST_F(EventDispatcherTest, CallsInOrderWithThePayloadAndRemovesTheLastOccurrence) {
  // Registering a twice is deliberate: duplicates are kept and each one is called.
  bus.RegisterEvent<&Listener::OnAction>(ActionID::SpeedUp, &a)
      .RegisterEvent<&Listener::OnAction>(ActionID::SpeedUp, &b)
      .RegisterEvent<&Listener::OnAction>(ActionID::SpeedUp, &a)
      .RegisterEvent(ActionID::RefreshUICoins, &LogAction);
  EXPECT_EQ(Posted(ActionID::SpeedUp, true), (Calls{"a:true", "b:true", "a:true"}));

  // Takes the later a out of a, b, a. Removing the earlier one would leave "b:7" before "a:7".
  bus.RemoveEvent<&Listener::OnAction>(ActionID::SpeedUp, &a);
  EXPECT_EQ(Posted(ActionID::SpeedUp, 7), (Calls{"a:7", "b:7"}));
  EXPECT_EQ(Posted(ActionID::RefreshUICoins), (Calls{"free:none"}));

  bus.RemoveEvent(ActionID::RefreshUICoins, &LogAction);
  bus.RemoveEvent(ActionID::RefreshUICoins, &LogAction);         // not in the list any more: no change
  bus.RemoveEvent<&Listener::OnAction>(ActionID::MoreCash, &a);  // no such key: no change
  EXPECT_EQ(bus.CountOf(ActionID::SpeedUp), 2);
  EXPECT_FALSE(bus.HasKey(ActionID::MoreCash));
}

TEST_F(EventDispatcherTest, AnEmptiedListStaysUntilTheNextPostRemovesItsKey) {
  bus.RegisterEvent(ActionID::RefreshLanguage, &LogAction);
  bus.RemoveEvent(ActionID::RefreshLanguage, &LogAction);
  EXPECT_TRUE(bus.HasKey(ActionID::RefreshLanguage));
  EXPECT_EQ(Posted(ActionID::RefreshLanguage), Calls{});
  EXPECT_FALSE(bus.HasKey(ActionID::RefreshLanguage));
}

TEST_F(EventDispatcherTest, KeysAreTheKeyStringsOfTheIds) {
  // Two ids share nothing but their key strings, so listeners of one never hear the other.
  bus.RegisterEvent(ActionID::RefreshUpgradeItems, &LogAction);
  EXPECT_EQ(Posted(ActionID::RefreshEquipmentData), Calls{});
  EXPECT_EQ(Posted(ActionID::RefreshUpgradeItems, 12), Calls{"free:12"});
  // The key text does not always follow the enumerator's name or a single letter case, so it can't
  // be derived from the name.
  EXPECT_EQ(ActionEnums::GetActionString(ActionID::RefreshUpgradeItems), "refresh_upgrade_cat");
  EXPECT_EQ(ActionEnums::GetActionString(ActionID::SetStateInteractGame), "set_state_interact_Game");
}

TEST_F(EventDispatcherTest, ACallbackMayPostClearOrEmptyTheKeyBeingPosted) {
  // Posts another key, then takes itself out and re-posts its own now empty key, which drops the
  // list it is being called from; then clears the whole bus. The rest of the first post still runs.
  bus.RegisterEvent(ActionID::UpdateMissionValue, this, [this](const engine::Payload& payload) {
    calls.push_back("first:" + payload.Describe());
    bus.PostEvent(ActionID::RefreshUICoins);
    // The lambda was registered with this as its owner, and that pointer alone is enough to find
    // it again.
    bus.RemoveEvent(ActionID::UpdateMissionValue, this);
    bus.PostEvent(ActionID::UpdateMissionValue, 2);
    bus.Clear();
  });
  bus.RegisterEvent(ActionID::RefreshUICoins, &LogAction);
  // There is no "first:2": the nested post of 2 found the list already empty. "free:none" comes
  // from the nested RefreshUICoins post, made before Clear.
  EXPECT_EQ(Posted(ActionID::UpdateMissionValue, 1), (Calls{"first:1", "free:none"}));
  EXPECT_FALSE(bus.HasKey(ActionID::RefreshUICoins));
  EXPECT_EQ(Posted(ActionID::UpdateMissionValue, 3), Calls{});
}

TEST_F(EventDispatcherTest, AThrowingCallbackStopsThePostAndReachesThePoster) {
  bus.RegisterEvent(ActionID::MoreCash, this,
                    [](const engine::Payload&) { throw std::runtime_error("listener failed"); });
  bus.RegisterEvent(ActionID::MoreCash, &LogAction);
  calls.clear();
  EXPECT_THROW(bus.PostEvent(ActionID::MoreCash, true), std::runtime_error);
  // LogAction was registered behind the throwing callback, so an empty log shows that the post
  // went no further.
  EXPECT_EQ(calls, Calls{});
}

TEST_F(EventDispatcherTest, TheExtensionForwardsToTheBusInTheScene) {
  // Each forwarding call returns the bus it reached, so comparing addresses proves that it was the
  // fixture's own, even with a null first argument.
  EXPECT_EQ(ActionManagerExtension::RegisterActionEvent<&Listener::OnAction>(nullptr, ActionID::SpeedUp, &a), &bus);
  EXPECT_EQ(ActionManagerExtension::PostActionEvent(nullptr, ActionID::SpeedUp, false), &bus);
  EXPECT_EQ(calls, Calls{"a:false"});
  EXPECT_EQ(ActionManagerExtension::RemoveActionEvent<&Listener::OnAction>(nullptr, ActionID::SpeedUp, &a), &bus);
  EXPECT_EQ(bus.CountOf(ActionID::SpeedUp), 0);
}

TEST_F(EventDispatcherTest, TheExtensionSubscribesForAsLongAsTheSubscriptionLives) {
  {
    // Needs a named variable: the end of the block destroys it and takes a off the list, while b,
    // registered directly, stays.
    const engine::Subscription listening =
        ActionManagerExtension::SubscribeActionEvent<&Listener::OnAction>(nullptr, ActionID::SpeedUp, &a);
    bus.RegisterEvent<&Listener::OnAction>(ActionID::SpeedUp, &b);
    EXPECT_EQ(Posted(ActionID::SpeedUp, true), (Calls{"a:true", "b:true"}));
  }
  EXPECT_EQ(Posted(ActionID::SpeedUp, false), (Calls{"b:false"}));
}

TEST_F(EventDispatcherTest, ASubscriptionWhoseListWentLeavesTheNextListOfItsKeyAlone) {
  struct Case {
    const char* name;
    // Makes the list behind a live subscription disappear, key included.
    void (*drop)(ActionEventDispatcher&, Listener&);
  };
  const Case cases[] = {
      {"bus cleared", [](ActionEventDispatcher& actions, Listener&) { actions.Clear(); }},
      {"emptied list dropped by a post",
       [](ActionEventDispatcher& actions, Listener& listener) {
         actions.RemoveEvent<&Listener::OnAction>(ActionID::MoreCash, &listener);
         actions.PostEvent(ActionID::MoreCash);
       }},
  };
  for (const Case& c : cases) {
    engine::Subscription old = bus.SubscribeEvent<&Listener::OnAction>(ActionID::MoreCash, &a);
    c.drop(bus, a);
    ASSERT_FALSE(bus.HasKey(ActionID::MoreCash)) << c.name;
    // Same key, object and method as the old subscription, so a Reset that merely looked for a
    // matching callback would remove this one and "a:1" would be missing.
    bus.RegisterEvent<&Listener::OnAction>(ActionID::MoreCash, &a);
    old.Reset();
    EXPECT_EQ(Posted(ActionID::MoreCash, 1), (Calls{"a:1"})) << c.name;
    // Without this, a would still be registered in the next case; its drop removes one entry, the
    // post would find the other, and the key would survive to fail the assertion.
    bus.Clear();
  }
}

TEST_F(EventDispatcherTest, ASubscriptionThatOutlivesTheBusIsHarmless) {
  engine::Subscription listening = bus.SubscribeEvent<&Listener::OnAction>(ActionID::SpeedUp, &a);
  engine::Destroy(bus.gameObject());
  // Destruction is checked only after a step of the engine. From then on the fixture's bus
  // reference must not be used.
  engine::Step(engine, 0.1f);
  EXPECT_EQ(ActionEventDispatcher::Instance, nullptr);
  listening.Reset();  // the sanitizers catch a reach into the bus that went
}

// Uses TEST instead of the fixture because the fixture always creates a bus.
TEST(ActionManagerExtensionWithoutBus, EveryCallIsANoOp) {
  engine::test_support::OwnedEngine engine;
  Listener listener{"listener"};
  EXPECT_EQ(ActionManagerExtension::RegisterActionEvent<&Listener::OnAction>(nullptr, ActionID::SpeedUp, &listener),
            nullptr);
  EXPECT_EQ(ActionManagerExtension::PostActionEvent(nullptr, ActionID::SpeedUp, true), nullptr);
  EXPECT_EQ(ActionManagerExtension::RemoveActionEvent<&Listener::OnAction>(nullptr, ActionID::SpeedUp, &listener),
            nullptr);
  // Its destructor runs at the end of the test and has to cope with never having had a bus.
  const engine::Subscription none =
      ActionManagerExtension::SubscribeActionEvent<&Listener::OnAction>(nullptr, ActionID::SpeedUp, &listener);
}

}  // namespace
