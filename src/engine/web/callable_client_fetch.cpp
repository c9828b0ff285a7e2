// CallableClient in the browser: each request is the page's own fetch(), which runs beside the
// game on the page's event loop, so no worker thread is needed. The promises of callable_client.h
// hold as on the desktop: one request at a time, in order; answers through the MainThreadQueue;
// http and https only, no redirects followed, bodies never logged; destroying the client aborts
// the request in flight and drops the rest unrun.
#include "engine/callable_client.h"

#include <emscripten/emscripten.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "engine/callable_protocol.h"
#include "engine/callable_result.h"
#include "engine/main_thread_queue.h"

// Starts a POST of body to url with a JSON content type; the answer comes back through
// squadron_fetch_answered(request, status, text, length), status 0 with the reason as text when
// there was no answer (no connection, the time limit, a redirect, an answer over maxBytes).
EM_JS(void, squadron_fetch_start, (int request, const char* url, const char* body, int timeoutMs, int maxBytes), {
  const answer = (status, text) => {
    let bytes = new TextEncoder().encode(text);
    if (bytes.length > maxBytes) {
      status = 0;
      bytes = new TextEncoder().encode("the answer is longer than " + maxBytes + " bytes");
    }
    const copy = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, copy);
    _squadron_fetch_answered(request, status, copy, bytes.length);
    _free(copy);
  };
  const abort = new AbortController();
  Module.squadronFetches = Module.squadronFetches || {};
  Module.squadronFetches[request] = abort;
  const timer = setTimeout(() => abort.abort(), timeoutMs);
  fetch(UTF8ToString(url), {
    method: "POST",
    headers: {"Content-Type": "application/json", "Accept": "application/json"},
    body: UTF8ToString(body),
    redirect: "manual",
    signal: abort.signal,
  })
    .then(async (response) => {
      if (response.type === "opaqueredirect") return [0, "the backend answered with a redirect, which is not followed"];
      return [response.status, await response.text()];
    })
    .catch((error) => [0, abort.signal.aborted ? "no answer within " + timeoutMs + " ms" : "no answer: " + error.message])
    .then(([status, text]) => {
      clearTimeout(timer);
      // An aborted request whose client is gone is not reported.
      if (Module.squadronFetches[request] !== abort) return;
      delete Module.squadronFetches[request];
      answer(status, text);
    });
});

// Aborts a request started by squadron_fetch_start; its answer is never reported.
EM_JS(void, squadron_fetch_abort, (int request), {
  const fetches = Module.squadronFetches || {};
  const abort = fetches[request];
  delete fetches[request];
  if (abort) abort.abort();
});

namespace engine {
namespace {

// What becomes of an answer: the client that started the request, by the request's id. A client
// destroyed before its answer takes its entry with it, so the answer finds nothing.
using AnswerHandler = std::function<void(int status, std::string_view text)>;
std::unordered_map<int, AnswerHandler>& PendingAnswers() {
  static std::unordered_map<int, AnswerHandler> pending;
  return pending;
}

DependencyReport Assess(const std::string& baseUrl) {
  if (baseUrl.empty()) return {DependencyStatus::UnavailableInvalid, "the backend base URL setting is empty"};
  if (!baseUrl.starts_with("https://") && !baseUrl.starts_with("http://")) {
    return {DependencyStatus::UnavailableInvalid, "the backend base URL must start with http:// or https://"};
  }
  return {DependencyStatus::Available, {}};
}

}  // namespace

class CallableClient::Worker {
 public:
  Worker(CallableClientConfig config, MainThreadQueue& mainThread)
      : config_(std::move(config)), mainThread_(mainThread), report_(Assess(config_.baseUrl)) {}

  ~Worker() {
    if (inFlight_ == 0) return;
    PendingAnswers().erase(inFlight_);
    squadron_fetch_abort(inFlight_);
  }

  void CheckDependencies(DependencyCallback callback) {
    mainThread_.Post([callback = std::move(callback), report = report_] { callback(report); }, Owner());
  }

  void Call(std::string_view name, std::string dataText, ResultCallback callback) {
    const std::string label = "Call " + std::string(name) + ": ";
    if (!report_.available()) return Deliver(std::move(callback), CallableResult::Failure(label + report_.reason));
    if (!IsValidFunctionName(name)) {
      return Deliver(std::move(callback), CallableResult::Failure(label + "not a valid function name"));
    }
    Request request{.label = label, .url = config_.baseUrl, .body = {}, .callback = std::move(callback)};
    try {
      request.body = CallableRequestBody(dataText);
    } catch (const std::invalid_argument& error) {
      return Deliver(std::move(request.callback), CallableResult::Failure(label + error.what()));
    }
    if (!request.url.ends_with('/')) request.url.push_back('/');
    request.url.append(name);
    queue_.push_back(std::move(request));
    if (inFlight_ == 0) StartNext();
  }

 private:
  struct Request {
    std::string label;
    std::string url;
    std::string body;
    ResultCallback callback;
  };

  std::weak_ptr<const void> Owner() const { return lifetime_; }

  void Deliver(ResultCallback callback, CallableResult result) {
    mainThread_.Post([callback = std::move(callback), result = std::move(result)] { callback(result); }, Owner());
  }

  void StartNext() {
    static int lastId = 0;
    inFlight_ = ++lastId;
    PendingAnswers()[inFlight_] = [this](int status, std::string_view text) { Answered(status, text); };
    const Request& request = queue_.front();
    squadron_fetch_start(inFlight_, request.url.c_str(), request.body.c_str(), static_cast<int>(config_.totalTimeoutMs),
                         static_cast<int>(config_.maxResponseBytes));
  }

  // The page's event loop, between frames: the answer of the request in flight.
  void Answered(int status, std::string_view text) {
    inFlight_ = 0;
    Request request = std::move(queue_.front());
    queue_.pop_front();
    CallableResult result = status == 0 ? CallableResult::Failure(std::string(text)) : ReadCallableResponse(status, text);
    if (!result.succeeded()) result = CallableResult::Failure(request.label + result.error());
    Deliver(std::move(request.callback), std::move(result));
    if (!queue_.empty()) StartNext();
  }

  const CallableClientConfig config_;
  MainThreadQueue& mainThread_;
  const DependencyReport report_;
  std::deque<Request> queue_;  // the front one is in flight when inFlight_ is set
  int inFlight_ = 0;           // the id of the request in flight, 0 when none
  const std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);  // expires with the client
};

CallableClient::CallableClient(CallableClientConfig config, MainThreadQueue& mainThread)
    : worker_(std::make_unique<Worker>(std::move(config), mainThread)) {}

CallableClient::~CallableClient() = default;

void CallableClient::CheckDependencies(DependencyCallback callback) { worker_->CheckDependencies(std::move(callback)); }

void CallableClient::Call(std::string_view name, std::string dataText, ResultCallback callback) {
  worker_->Call(name, std::move(dataText), std::move(callback));
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void squadron_fetch_answered(int request, int status, const char* text, int length) {
  auto& pending = engine::PendingAnswers();
  const auto found = pending.find(request);
  if (found == pending.end()) return;
  const engine::AnswerHandler handler = std::move(found->second);
  pending.erase(found);
  handler(status, std::string_view(text, static_cast<std::size_t>(length)));
}
