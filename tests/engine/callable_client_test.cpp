/*
 * Exercises CallableClient against a local HTTP server, with the test thread playing the main
 * thread. A call that can be sent goes out as a POST, its outcome is put on the MainThreadQueue as
 * a CallableResult, and the callback runs when the test calls Pump. Tests that look at the state
 * in between wait for the queue to fill without pumping; the others pump in a loop until enough
 * callbacks have run. Each test declares the queue before the client, so the client is destroyed
 * while the queue still exists.
 */
#include "engine/callable_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "callable_test_server.h"
#include "engine/callable_result.h"
#include "engine/main_thread_queue.h"

namespace engine {
namespace {

using test::CallableTestServer;
using namespace std::chrono_literals;

// Pumps like a frame loop until done says so; false after the deadline.
bool PumpUntil(MainThreadQueue& queue, const std::function<bool()>& done, std::chrono::milliseconds deadline = 10s) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  // The condition is tested before the deadline and before the first Pump, so a condition that
  // already holds returns true without running any callback.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    queue.Pump();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Only watches pendingCount and never pumps, so a caller can still check that a finished call has
// not run its callback yet. Returns false if nothing was queued by the deadline.
bool WaitForDelivery(const MainThreadQueue& queue, std::chrono::milliseconds deadline = 10s) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (queue.pendingCount() == 0) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
  // Binding with port 0 makes the kernel pick a free port, which getsockname reads back. The
  // socket never listens and is closed before returning, so a connection to that port is refused.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

TEST(CallableClient, PostsTheArgumentAndDeliversTheResultOnlyInsidePump) {
  CallableTestServer server({.status = 200, .body = R"({"result":{"success":true,"coins":42}})"});
  MainThreadQueue queue;
  CallableClient client({.baseUrl = server.baseUrl()}, queue);
  std::optional<CallableResult> received;
  std::thread::id deliveredOn;
  client.Call("login", "U2FsdGVkX1+/ab==", [&](const CallableResult& result) {
    received = result;
    deliveredOn = std::this_thread::get_id();
  });

  ASSERT_TRUE(WaitForDelivery(queue));
  // The outcome is already queued here, so an empty optional proves that the callback was held
  // back and did not run on another thread.
  EXPECT_FALSE(received) << "a finished call waits for the main thread";
  queue.Pump();
  ASSERT_TRUE(received);
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
  ASSERT_TRUE(received->succeeded()) << received->error();
  EXPECT_EQ(received->data(), nlohmann::json({{"success", true}, {"coins", 42}}));

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/demo-x/us-central1/login");
  EXPECT_NE(requests[0].headers.find("content-type: application/json"), std::string::npos) << requests[0].headers;
  EXPECT_EQ(nlohmann::json::parse(requests[0].body), nlohmann::json({{"data", "U2FsdGVkX1+/ab=="}}));
}

TEST(CallableClient, CallsAreAnsweredInTheOrderTheyWereMade) {
  CallableTestServer server({});
  MainThreadQueue queue;
  // The base URL ends in a slash here, unlike in the other tests, so joining it to the function
  // name must not produce a double slash.
  CallableClient client({.baseUrl = server.baseUrl() + "/"}, queue);
  std::vector<std::string> answered;
  for (const char* name : {"login", "getReward", "getMessions"}) {
    // The loop variable is captured by value because the callback runs after its iteration has
    // ended; answered outlives the client and can be captured by reference.
    client.Call(name, name, [&answered, name](const CallableResult& result) {
      EXPECT_TRUE(result.succeeded()) << result.error();
      answered.emplace_back(name);
    });
  }
  ASSERT_TRUE(PumpUntil(queue, [&] { return answered.size() == 3; }));
  EXPECT_EQ(answered, (std::vector<std::string>{"login", "getReward", "getMessions"}));
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].path, "/demo-x/us-central1/getMessions") << "one slash between base URL and name";
}

// One way for a call to fail: what the server replies, how the client is configured, and a piece
// of text the error message must contain. With refused set, the client is pointed at a closed port
// and the reply goes unused.
struct FailureCase {
  const char* what;
  CallableTestServer::Reply reply;
  CallableClientConfig config;  // the base URL is filled in per case
  bool refused;
  const char* messagePart;
};

TEST(CallableClient, ReportsEveryFailureAsAFailedResult) {
  // Each row trips one limit or error path. The size row caps answers at 8 bytes while its body
  // has 23, and the timeout row gives up after 300 ms in total although connecting alone may take
  // 5000 ms, because the server accepts the request and then stays silent.
  const FailureCase cases[] = {
      {"error object", {.status = 500, .body = R"({"error":{"message":"INTERNAL","status":"INTERNAL"}})"}, {}, false,
       "HTTP 500, INTERNAL: INTERNAL"},
      {"unknown function", {.status = 404, .body = "Function us-central1-x does not exist"}, {}, false, "HTTP 404"},
      {"connection refused", {}, {}, true, "no answer"},
      {"answer too long", {.status = 200, .body = R"({"result":"0123456789"})"}, {.baseUrl = {}, .maxResponseBytes = 8}, false,
       "longer than 8 bytes"},
      {"answer nested 400 000 levels deep, in 800 KB",
       {.status = 200, .body = R"({"result":)" + std::string(400'000, '[') + std::string(400'000, ']') + "}"}, {}, false,
       "nested deeper than"},
      {"no answer in time", {.hang = true}, {.baseUrl = {}, .connectTimeoutMs = 5000, .totalTimeoutMs = 300}, false, "no answer"},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(failure.what);
    CallableTestServer server(failure.reply);
    MainThreadQueue queue;
    CallableClientConfig config = failure.config;
    config.baseUrl = failure.refused ? "http://127.0.0.1:" + std::to_string(ClosedPort()) : server.baseUrl();
    CallableClient client(config, queue);
    std::optional<CallableResult> received;
    client.Call("login", "x", [&](const CallableResult& result) { received = result; });
    // ASSERT stops the test here when no callback came, since the checks below dereference the
    // optional.
    ASSERT_TRUE(PumpUntil(queue, [&] { return received.has_value(); }));
    EXPECT_FALSE(received->succeeded());
    EXPECT_NE(received->error().find(failure.messagePart), std::string::npos) << received->error();
    EXPECT_NE(received->error().find("login"), std::string::npos) << "the message names the function";
  }
}

TEST(CallableClient, DependencyCheckNeedsAnHttpBaseUrl) {
  struct Case {
    std::string baseUrl;
    DependencyStatus status;
  };
  // Only the form of the URL matters: nothing listens for these addresses in the test, yet the
  // http and https ones count as available. An empty URL, another scheme and a missing scheme are
  // all invalid.
  const Case cases[] = {
      {"http://127.0.0.1:5001/demo-x/us-central1", DependencyStatus::Available},
      {"https://example.invalid/functions", DependencyStatus::Available},
      {"", DependencyStatus::UnavailableInvalid},
      {"file:///etc/passwd", DependencyStatus::UnavailableInvalid},
      {"127.0.0.1:5001", DependencyStatus::UnavailableInvalid},
  };
  for (const auto& check : cases) {
    SCOPED_TRACE(check.baseUrl);
    MainThreadQueue queue;
    CallableClient client({.baseUrl = check.baseUrl}, queue);
    std::optional<DependencyReport> report;
    client.CheckDependencies([&](const DependencyReport& r) { report = r; });
    ASSERT_TRUE(WaitForDelivery(queue));
    EXPECT_FALSE(report) << "reported only inside Pump";
    queue.Pump();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->status, check.status);
    // Holds in both directions: an available client gives no reason, and an unavailable one must
    // give one.
    EXPECT_EQ(report->reason.empty(), report->available()) << report->reason;
  }
}

TEST(CallableClient, RefusesCallsItCannotMakeWithoutSendingThem) {
  CallableTestServer server({});
  MainThreadQueue queue;
  std::vector<std::string> errors;
  const auto collect = [&](const CallableResult& result) { errors.push_back(result.error()); };
  {
    // This client lives in its own block, and the Pump has to come before the block ends, because
    // destroying a client drops its undelivered callbacks.
    CallableClient unavailable({.baseUrl = ""}, queue);
    unavailable.Call("login", "x", collect);
    queue.Pump();
  }
  CallableClient client({.baseUrl = server.baseUrl()}, queue);
  client.Call("../admin", "x", collect);
  client.Call("login", "\xff not UTF-8", collect);
  // A single Pump without waiting is enough only if both refusals were queued by the time Call
  // returned. The errors are then matched by position, so they must also arrive in call order.
  queue.Pump();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("base URL setting is empty"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("not a valid function name"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("UTF-8"), std::string::npos) << errors[2];
  EXPECT_TRUE(server.requests().empty());
}

TEST(CallableClient, DestroyingItAbortsTheRequestInFlightAndDropsEveryCallback) {
  CallableTestServer server({.hang = true});
  MainThreadQueue queue;
  int callbacks = 0;
  // Taken before the client exists, so the interval measured below includes its destructor.
  const auto start = std::chrono::steady_clock::now();
  {
    CallableClient client({.baseUrl = server.baseUrl()}, queue);
    client.Call("login", "in flight", [&](const CallableResult&) { ++callbacks; });
    client.Call("getReward", "queued", [&](const CallableResult&) { ++callbacks; });
    // Makes sure the first request has reached the server before the client is destroyed. The
    // server never answers it, so the second call is still waiting its turn at that moment.
    ASSERT_TRUE(server.WaitForRequests(1));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "shutdown does not wait for the timeout";
  queue.Pump();
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(server.requests().size(), 1u) << "the queued call was never sent";
}

TEST(CallableClient, AnswersStillWaitingForPumpAreDroppedWithTheClient) {
  CallableTestServer server({});
  MainThreadQueue queue;
  bool called = false;
  {
    CallableClient client({.baseUrl = server.baseUrl()}, queue);
    client.Call("login", "x", [&](const CallableResult&) { called = true; });
    // The answer must be on the queue before the client goes away; otherwise this would test
    // aborting a request instead of dropping a finished one.
    ASSERT_TRUE(WaitForDelivery(queue));
  }
  // Zero means that Pump ran nothing, so the answer left with its client.
  EXPECT_EQ(queue.Pump(), 0u);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
