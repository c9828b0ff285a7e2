/*
 * Exercises Event and Subscription: who is called, in what order, and what happens when handlers
 * change the event while it is being raised. Handlers come in three forms, namely a member
 * function on an object, a free function, and a callable keyed by an owner pointer. They append to
 * the shared calls log, which the fixture clears before each test and Raised clears before each
 * raise, so an expected list describes a single raise. The later tests hand removal over to
 * Subscription objects and follow them through moves, resets and the end of the event.
 */
#include "engine/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/allocation_counter.h"
#include "engine/payload.h"

namespace engine {
namespace {

// Records who was called, in order.
std::vector<std::string> calls;

struct Listener {
  std::string name;
  void OnEvent(int value) { calls.push_back(name + ":" + std::to_string(value)); }
  void OnOther(int) { calls.push_back(name + ":other"); }
};

void FreeHandler(int value) { calls.push_back("free:" + std::to_string(value)); }
void OtherFreeHandler(int) { calls.push_back("free:other"); }

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  // Returns a copy of the log, so a later raise does not alter a result already taken. A test that
  // calls Raise directly reads calls itself.
  std::vector<std::string> Raised(int value) {
    calls.clear();
    event_.Raise(value);
    return calls;
  }

  Event<int> event_;
  Listener a_{"a"};
  Listener b_{"b"};
};

using Calls = std::vector<std::string>;

TEST_F(EventTest, EmptyEventDoesNothing) {
  EXPECT_EQ(Raised(1), Calls{});
  EXPECT_EQ(event_.Count(), 0);
  EXPECT_FALSE(event_.Remove<&Listener::OnEvent>(&a_));
}

TEST_F(EventTest, CallsInOrderAndRemovesTheLastEqualEntry) {
  event_.Add<&Listener::OnEvent>(&a_);
  event_.Add<&Listener::OnEvent>(&b_);
  event_.Add(&FreeHandler);
  event_.Add<&Listener::OnEvent>(&a_);
  EXPECT_EQ(Raised(3), (Calls{"a:3", "b:3", "free:3", "a:3"}));
  EXPECT_EQ(event_.Count(), 4);

  // The handlers stand as a, b, free, a. Taking the last match leaves a, b, free; taking the first
  // would leave b, free, a.
  EXPECT_TRUE(event_.Remove<&Listener::OnEvent>(&a_));
  EXPECT_EQ(Raised(4), (Calls{"a:4", "b:4", "free:4"}));
  event_.Add<&Listener::OnEvent>(&a_);
  event_.Add(&FreeHandler);
  EXPECT_TRUE(event_.Remove(&FreeHandler));  // the later of the two goes
  EXPECT_EQ(Raised(5), (Calls{"a:5", "b:5", "free:5", "a:5"}));
}

TEST_F(EventTest, OnlyTheSameFunctionOnTheSameObjectMatches) {
  event_.Add<&Listener::OnEvent>(&a_);
  event_.Add<&Listener::OnOther>(&a_);
  event_.Add<&Listener::OnEvent>(&b_);
  event_.Add(&FreeHandler);
  // Keyed by &a_ alone, with no function to compare. That makes it a different identity from the
  // member entries on the same object.
  event_.Add(&a_, [](int) { calls.push_back("lambda-a"); });

  struct Case {
    const char* what;
    bool removed;
  };
  // The removals run while this table is being filled, so all three have been tried before the
  // first check.
  const Case misses[] = {
      {"other member of b", event_.Remove<&Listener::OnOther>(&b_)},
      {"other free function", event_.Remove(&OtherFreeHandler)},
      {"lambda owner b", event_.Remove(&b_)},
  };
  for (const Case& c : misses) EXPECT_FALSE(c.removed) << c.what;
  EXPECT_EQ(event_.Count(), 5);

  EXPECT_TRUE(event_.Remove(&a_));  // the lambda, not a's member entries
  EXPECT_EQ(Raised(1), (Calls{"a:1", "a:other", "b:1", "free:1"}));
  EXPECT_TRUE(event_.Remove<&Listener::OnOther>(&a_));
  EXPECT_EQ(Raised(2), (Calls{"a:2", "b:2", "free:2"}));
}

TEST_F(EventTest, AHandlerOfABaseClassMatchesThroughAnyPointerToTheObject) {
  struct Padding {
    virtual ~Padding() = default;
    int filler = 0;
  };
  struct Panel : Padding, Listener {  // Listener is not the first base: its address differs
    Panel() : Listener{"panel"} {}
  } panel;
  // &panel has to become a Listener pointer before it is stored. Keeping the raw Panel address
  // would make the removal below miss, because the Listener part sits at another offset.
  event_.Add<&Listener::OnEvent>(&panel);
  EXPECT_EQ(Raised(1), (Calls{"panel:1"}));
  EXPECT_TRUE(event_.Remove<&Listener::OnEvent>(static_cast<Listener*>(&panel)));
  EXPECT_EQ(event_.Count(), 0);

  struct Reader {
    void Read(int value) const { calls.push_back("const:" + std::to_string(value)); }
  };
  const Reader reader;
  event_.Add<&Reader::Read>(&reader);
  EXPECT_EQ(Raised(2), (Calls{"const:2"}));
}

TEST_F(EventTest, AddedDuringARaiseWaitForTheNextOne) {
  // The handler adds b again on every raise. The first raise ends with two entries and calls one;
  // the second calls those two and adds a third.
  event_.Add(this, [this](int) {
    calls.push_back("adder");
    event_.Add<&Listener::OnEvent>(&b_);
  });
  EXPECT_EQ(Raised(1), (Calls{"adder"}));
  EXPECT_EQ(event_.Count(), 2);
  EXPECT_EQ(Raised(2), (Calls{"adder", "b:2"}));
}

TEST_F(EventTest, RemovedDuringARaiseAreSkippedIfNotYetReached) {
  event_.Add<&Listener::OnEvent>(&a_);
  // Sits between a and b, so one removal hits an entry already called and another an entry still
  // to come. Removing itself must not destroy the callable while its body is running.
  event_.Add(this, [this](int) {
    calls.push_back("remover");
    event_.Remove<&Listener::OnEvent>(&a_);  // already called this time
    event_.Remove<&Listener::OnEvent>(&b_);  // not reached yet: skipped
    event_.Remove(this);                     // itself, while it runs
  });
  event_.Add<&Listener::OnEvent>(&b_);
  EXPECT_EQ(Raised(1), (Calls{"a:1", "remover"}));
  EXPECT_EQ(event_.Count(), 0);
  EXPECT_EQ(Raised(2), Calls{});
}

TEST_F(EventTest, ClearDuringARaiseStopsTheRest) {
  event_.Add(this, [this](int) {
    calls.push_back("clearer");
    event_.Clear();
    // Added after the clear but within the same raise, so it survives for the next raise and is
    // not called in this one.
    event_.Add<&Listener::OnEvent>(&b_);
  });
  event_.Add<&Listener::OnEvent>(&a_);
  EXPECT_EQ(Raised(1), (Calls{"clearer"}));
  EXPECT_EQ(event_.Count(), 1);
  EXPECT_EQ(Raised(2), (Calls{"b:2"}));
}

TEST_F(EventTest, AHandlerMayRaiseTheSameEventAgain) {
  // The outer raise removes a and starts a nested raise, which calls this handler with 2 and then
  // b with 2. Only then does the outer raise go on to b with 1. The entry for a must stay skipped
  // in both.
  event_.Add(this, [this](int value) {
    calls.push_back("outer:" + std::to_string(value));
    if (value == 1) {
      event_.Remove<&Listener::OnEvent>(&a_);
      event_.Raise(2);
    }
  });
  event_.Add<&Listener::OnEvent>(&a_);
  event_.Add<&Listener::OnEvent>(&b_);
  EXPECT_EQ(Raised(1), (Calls{"outer:1", "outer:2", "b:2", "b:1"}));
  EXPECT_EQ(event_.Count(), 2);
}

TEST_F(EventTest, AThrowingHandlerStopsTheRestAndLeavesTheEventSound) {
  // Removes an entry and then throws, so the event has to finish its bookkeeping while the
  // exception unwinds. Otherwise the later count, removal and raise would still see a raise in
  // progress.
  event_.Add(this, [this](int) {
    event_.Remove<&Listener::OnEvent>(&a_);
    throw std::runtime_error("handler failed");
  });
  event_.Add<&Listener::OnEvent>(&b_);
  event_.Add<&Listener::OnEvent>(&a_);
  EXPECT_THROW(event_.Raise(1), std::runtime_error);
  EXPECT_EQ(calls, Calls{});
  EXPECT_EQ(event_.Count(), 2);
  EXPECT_TRUE(event_.Remove(this));
  EXPECT_EQ(Raised(2), (Calls{"b:2"}));
}

TEST_F(EventTest, RaisingNeverAllocates) {
  int sum = 0;
  Event<const Payload&> event;
  struct Counter {
    int* sum;
    void Add(const Payload& payload) { *sum += payload.AsInt(); }
  } counter{&sum};
  for (int i = 0; i < 50; ++i) event.Add<&Counter::Add>(&counter);
  event.Add(&counter, [&sum](const Payload& payload) { sum += payload.AsInt(); });
  const Payload payload(2);
  {
    // 100 characters do not fit in a string's internal buffer, so exactly one allocation is
    // expected. Without this check a counter that never counts would let the real test pass.
    const test_support::AllocationCounter probe;  // the counter itself must see allocations
    const std::string text(100, 'x');
    EXPECT_EQ(probe.Count(), 1u) << text;
  }
  // Starts after the handlers are added, since adding may allocate. The removal below falls inside
  // the measured span too.
  const test_support::AllocationCounter allocations;
  for (int i = 0; i < 100; ++i) event.Raise(payload);
  event.Remove<&Counter::Add>(&counter);
  EXPECT_EQ(allocations.Count(), 0u);
  // 50 member entries and one lambda make 51 handlers; 100 raises with the value 2 give 10200.
  EXPECT_EQ(sum, 100 * 51 * 2);
}

TEST_F(EventTest, ASubscriptionRemovesItsHandlerWhenItGoes) {
  struct Case {
    const char* form;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    Subscription (*subscribe)(Event<int>&, Listener&);
  };
  const Case cases[] = {
      {"member", [](Event<int>& e, Listener& l) { return e.Subscribe<&Listener::OnEvent>(&l); }},
      {"free function", [](Event<int>& e, Listener&) { return e.Subscribe(&FreeHandler); }},
      {"owner-keyed callable", [](Event<int>& e, Listener& l) { return e.Subscribe(&l, [&l](int v) { l.OnEvent(v); }); }},
  };
  for (const Case& c : cases) {
    event_.Add<&Listener::OnEvent>(&b_);
    {
      // The subscription lives for this inner scope only, and its destructor does the removal that
      // is checked after it.
      const Subscription subscription = c.subscribe(event_, a_);
      EXPECT_EQ(event_.Count(), 2) << c.form;
    }
    EXPECT_EQ(Raised(1), (Calls{"b:1"})) << c.form;
    event_.Clear();
  }
}

TEST_F(EventTest, ASubscriptionTakesOutItsOwnEntryNotAnEqualOne) {
  Subscription subscription = event_.Subscribe<&Listener::OnEvent>(&a_);
  event_.Add<&Listener::OnEvent>(&b_);
  event_.Add<&Listener::OnEvent>(&a_);
  // The order is a, b, a with the subscription holding the first. Removal by equality would take
  // the last and leave a, b.
  subscription.Reset();
  EXPECT_EQ(Raised(1), (Calls{"b:1", "a:1"})) << "the first a went, not the last equal one";

  // Removed by identity first: the subscription then finds nothing and leaves the other a alone.
  subscription = event_.Subscribe<&Listener::OnEvent>(&a_);
  // The entries are now b, a, a, and the last equal one is the subscription's own.
  EXPECT_TRUE(event_.Remove<&Listener::OnEvent>(&a_));
  subscription.Reset();
  EXPECT_EQ(Raised(2), (Calls{"b:2", "a:2"}));
}

TEST_F(EventTest, AMovedSubscriptionKeepsTheHandlerUntilItsLastHolderGoes) {
  std::vector<Subscription> held;
  {
    Subscription first = event_.Subscribe<&Listener::OnEvent>(&a_);
    held.push_back(std::move(first));
  }
  EXPECT_EQ(Raised(1), (Calls{"a:1"})) << "the moved-from one removes nothing";
  Subscription other = event_.Subscribe<&Listener::OnEvent>(&b_);
  // The old handler a is removed before the slot takes over b, so nothing is left in the event
  // without a holder.
  held.front() = std::move(other);
  EXPECT_EQ(Raised(2), (Calls{"b:2"})) << "assigning over a subscription removes its handler";
  held.clear();
  EXPECT_EQ(event_.Count(), 0);
}

TEST_F(EventTest, ASubscriptionFollowsItsEventWhenTheEventMoves) {
  Subscription subscription = event_.Subscribe<&Listener::OnEvent>(&a_);
  // The entry moves twice, from event_ to moved and on to assigned, and the subscription has to
  // find it at the end of that chain.
  Event<int> moved(std::move(event_));
  Event<int> assigned;
  assigned.Add<&Listener::OnEvent>(&b_);
  Subscription replaced = assigned.Subscribe<&Listener::OnEvent>(&b_);
  assigned = std::move(moved);
  replaced.Reset();  // its event's entries went with the assignment: nothing to do
  EXPECT_EQ(assigned.Count(), 1);
  subscription.Reset();
  EXPECT_EQ(assigned.Count(), 0);
}

TEST_F(EventTest, ASubscriptionThatOutlivesItsEventIsHarmless) {
  auto event = std::make_unique<Event<int>>();
  Subscription subscription = event->Subscribe<&Listener::OnEvent>(&a_);
  event.reset();
  subscription.Reset();  // the sanitizers catch a reach into the event that went
  EXPECT_EQ(calls, Calls{});
}

TEST_F(EventTest, ASubscriptionDroppedDuringARaiseIsSkippedIfNotYetReached) {
  Subscription dropper;
  Subscription later;
  // The lambda refers to both subscriptions before they are assigned. That works because it reads
  // them only when the event is raised, after both assignments.
  dropper = event_.Subscribe(this, [&](int) {
    calls.push_back("dropper");
    later.Reset();    // not reached yet: skipped
    dropper.Reset();  // itself, while it runs
  });
  later = event_.Subscribe<&Listener::OnEvent>(&b_);
  EXPECT_EQ(Raised(1), (Calls{"dropper"}));
  EXPECT_EQ(event_.Count(), 0);
}

TEST(EventArguments, ReferencesReachEveryHandlerUnchanged) {
  Event<const std::string&, int&> event;
  int seen = 0;
  event.Add(&seen, [&seen](const std::string& text, int& counter) {
    EXPECT_EQ(text, "coins");
    ++counter;
    ++seen;
  });
  event.Add(&seen, [&seen](const std::string&, int& counter) { seen += counter * 10; });
  int counter = 0;
  event.Raise("coins", counter);
  EXPECT_EQ(counter, 1);
  // The first handler raises counter to 1 and adds 1 to seen; the second adds 1 * 10. A copied
  // counter would leave 0 for the second handler.
  EXPECT_EQ(seen, 11);
}

}  // namespace
}  // namespace engine
