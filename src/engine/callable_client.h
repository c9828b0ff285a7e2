#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/callable_functions.h"

namespace engine {

class MainThreadQueue;

struct CallableClientConfig {
  // Where the functions live, without the function name: "http://127.0.0.1:5001/demo-x/us-central1"
  // for the local emulator. Empty means no backend: the client reports itself unavailable.
  std::string baseUrl;
  long connectTimeoutMs = 5000;               // ms to establish the connection
  long totalTimeoutMs = 15000;                // ms for the whole request, answer included
  std::size_t maxResponseBytes = 1024 * 1024; // a longer answer fails instead of filling memory
};

// Calls the backend's functions over HTTP(S): with libcurl on the desktop, through the page's
// fetch() in the browser build (web/callable_client_fetch.cpp, where totalTimeoutMs bounds the
// connection too). Requests are performed one at a time, in order (on the desktop on one worker
// thread that reuses its connection); results reach the callbacks through the MainThreadQueue
// (which must outlive the client). HTTPS certificates and host names are always
// verified, only http and https are spoken, redirects are not followed, and neither request nor
// answer bodies are ever logged.
//
// Destroying the client aborts the request in flight, drops the queued ones and the results not
// yet pumped: their callbacks never run, because they usually belong to the object being torn down.
class CallableClient final : public CallableFunctions {
 public:
  CallableClient(CallableClientConfig config, MainThreadQueue& mainThread);
  ~CallableClient() override;
  CallableClient(const CallableClient&) = delete;
  CallableClient& operator=(const CallableClient&) = delete;

  // Available when the base URL is an http:// or https:// URL and libcurl initialised; otherwise
  // the report says why. Settled on the worker thread, delivered through the queue.
  void CheckDependencies(DependencyCallback callback) override;
  // Main thread. POSTs {"data": dataText} to <baseUrl>/<name>; a bad name or an unavailable client
  // fails without a request.
  void Call(std::string_view name, std::string dataText, ResultCallback callback) override;

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
