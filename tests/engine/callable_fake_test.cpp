/*
 * Checks that FakeCallableClient keeps the delivery rules of a networked client without a network.
 * A registered handler or a failure produces the result, the result waits on the MainThreadQueue,
 * and the callback runs in Pump. The fixture collects results in delivery order, while the fake
 * keeps its own record of the calls made.
 */
#include "engine/callable_fake.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/callable_result.h"
#include "engine/main_thread_queue.h"

namespace engine {
namespace {

// The queue must stay declared before the client, which is constructed from it and has to be
// destroyed first.
struct FakeBackend : ::testing::Test {
  MainThreadQueue queue;
  FakeCallableClient client{queue};
  std::vector<CallableResult> results;

  void Call(std::string_view name, std::string data) {
    client.Call(name, std::move(data), [this](const CallableResult& result) { results.push_back(result); });
  }
};

TEST_F(FakeBackend, AnswersFromTheRegisteredHandlerOnTheNextPump) {
  client.Register("login", [](const std::string& data) {
    return CallableResult::Success({{"success", true}, {"echo", data}});
  });
  Call("login", "envelope");
  EXPECT_TRUE(results.empty());
  queue.Pump();
  ASSERT_EQ(results.size(), 1u);
  ASSERT_TRUE(results[0].succeeded());
  EXPECT_EQ(results[0].data()["echo"], "envelope");
  ASSERT_EQ(client.calls().size(), 1u);
  EXPECT_EQ(client.calls()[0].name, "login");
  EXPECT_EQ(client.calls()[0].dataText, "envelope");
}

TEST_F(FakeBackend, FailsUnknownThrowingAndUnavailableCallsButRecordsThem) {
  // The return type is spelled out because a lambda that only throws would otherwise be deduced to
  // return void.
  client.Register("getReward", [](const std::string&) -> CallableResult { throw std::runtime_error("boom"); });
  Call("nope", "a");
  Call("getReward", "b");
  // The first two calls are still waiting for Pump at this point, yet they must keep their own
  // errors. Only the third may fail with this reason, so availability is judged when Call is made,
  // not when the result is delivered.
  client.SetDependencyReport({.status = DependencyStatus::UnavailableOther, .reason = "switched off"});
  Call("getReward", "c");
  queue.Pump();
  ASSERT_EQ(results.size(), 3u);
  for (const auto& result : results) EXPECT_FALSE(result.succeeded());
  EXPECT_NE(results[0].error().find("no such function"), std::string::npos) << results[0].error();
  EXPECT_NE(results[1].error().find("boom"), std::string::npos) << results[1].error();
  EXPECT_NE(results[2].error().find("switched off"), std::string::npos) << results[2].error();
  // Failed calls are recorded too, including the one made while the fake was unavailable.
  EXPECT_EQ(client.calls().size(), 3u);

  std::optional<DependencyReport> report;
  client.CheckDependencies([&](const DependencyReport& r) { report = r; });
  EXPECT_FALSE(report);
  queue.Pump();
  ASSERT_TRUE(report);
  EXPECT_EQ(DependencyStatusName(report->status), "UnavailableOther");
}

TEST(FakeCallableClient, DropsAnswersWhenDestroyedBeforeThePump) {
  MainThreadQueue queue;
  bool called = false;
  {
    FakeCallableClient client(queue);
    client.Register("login", [](const std::string&) { return CallableResult::Success(nullptr); });
    client.Call("login", "x", [&](const CallableResult&) { called = true; });
  }
  queue.Pump();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
