#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/callable_functions.h"

namespace engine {

class MainThreadQueue;

// An in-process backend for tests of the game's callers: each function is a handler registered by
// name that answers at once; the answer still reaches the callback only through the queue's Pump,
// as with the real client. Main thread only.
class FakeCallableClient final : public CallableFunctions {
 public:
  // Computes the answer from the call's text argument; an exception becomes a failed call.
  using Handler = std::function<CallableResult(const std::string& dataText)>;
  struct RecordedCall {
    std::string name;
    std::string dataText;
  };

  explicit FakeCallableClient(MainThreadQueue& mainThread,
                              DependencyReport report = {.status = DependencyStatus::Available, .reason = {}});
  ~FakeCallableClient() override;

  // Answers calls of name with handler (replacing an earlier one).
  void Register(std::string name, Handler handler);
  // What CheckDependencies reports from now on; while unavailable every call fails.
  void SetDependencyReport(DependencyReport report) { report_ = std::move(report); }
  // Every call made, in order, including those that failed.
  const std::vector<RecordedCall>& calls() const { return calls_; }

  void CheckDependencies(DependencyCallback callback) override;
  // Runs the handler now and delivers its answer on the next Pump; an unknown name fails.
  void Call(std::string_view name, std::string dataText, ResultCallback callback) override;

 private:
  MainThreadQueue& mainThread_;
  DependencyReport report_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::vector<RecordedCall> calls_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);  // expires with the client
};

}  // namespace engine
