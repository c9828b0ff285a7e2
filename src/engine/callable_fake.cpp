/*
 * Answers calls from a table of handlers without any network. The handler runs inside Call, while
 * its result goes through the main-thread queue, so callers see the same delayed delivery as with
 * a real backend.
 */
#include "engine/callable_fake.h"

#include <exception>

#include "engine/callable_result.h"
#include "engine/main_thread_queue.h"

namespace engine {

FakeCallableClient::FakeCallableClient(MainThreadQueue& mainThread, DependencyReport report)
    : mainThread_(mainThread), report_(std::move(report)) {}

FakeCallableClient::~FakeCallableClient() = default;

void FakeCallableClient::Register(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }

void FakeCallableClient::CheckDependencies(DependencyCallback callback) {
  // The report is copied now, so a later SetDependencyReport does not alter one already posted.
  mainThread_.Post([callback = std::move(callback), report = report_] { callback(report); }, lifetime_);
}

void FakeCallableClient::Call(std::string_view name, std::string dataText, ResultCallback callback) {
  // Recorded before any check, so refused calls are listed too.
  calls_.push_back({.name = std::string(name), .dataText = dataText});
  const std::string label = "Call " + std::string(name) + ": ";
  // Stands as the answer only when the client is unavailable; otherwise a branch below replaces
  // it.
  CallableResult result = CallableResult::Failure(label + report_.reason);
  if (report_.available()) {
    const auto handler = handlers_.find(name);
    if (handler == handlers_.end()) {
      result = CallableResult::Failure(label + "no such function");
    } else {
      try {
        result = handler->second(dataText);
      } catch (const std::exception& error) {
        result = CallableResult::Failure(label + error.what());
      }
    }
  }
  mainThread_.Post([callback = std::move(callback), result = std::move(result)] { callback(result); }, lifetime_);
}

}  // namespace engine
