/*
 * Runs HTTP requests on a background thread and hands their outcomes back through the main-thread
 * queue. The public class only forwards to Worker, which checks a call on the calling thread,
 * packs the finished request into a job and lets its own thread take jobs from the front of a
 * locked deque. One libcurl handle serves all requests, so only that thread may use it while the
 * loop runs. Construction settles whether calls can be made, and the report stays constant from
 * then on.
 */
#include "engine/callable_client.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/callable_protocol.h"
#include "engine/callable_result.h"
#include "engine/main_thread_queue.h"

namespace engine {
namespace {

// libcurl's process-wide set-up, done once on first use and kept until the process ends.
CURLcode InitCurlOnce() {
  // Initialisation of a local static is thread-safe, and later clients get the stored code, a
  // failure included.
  static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  return code;
}

// The first fault found is the one reported. The initCode test has to come before handleCreated,
// because a failed start also leaves the handle null and would be blamed on the handle.
DependencyReport Assess(const std::string& baseUrl, CURLcode initCode, bool handleCreated) {
  if (baseUrl.empty()) return {DependencyStatus::UnavailableInvalid, "the backend base URL setting is empty"};
  const bool https = baseUrl.starts_with("https://");
  if (!https && !baseUrl.starts_with("http://")) {
    return {DependencyStatus::UnavailableInvalid, "the backend base URL must start with http:// or https://"};
  }
  if (initCode != CURLE_OK) {
    return {DependencyStatus::UnavailableOther, std::string("libcurl could not start: ") + curl_easy_strerror(initCode)};
  }
  if (!handleCreated) return {DependencyStatus::UnavailableOther, "libcurl could not create a request handle"};
  if (https && (curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_SSL) == 0) {
    return {DependencyStatus::UnavailableOther, "libcurl was built without TLS, so https cannot be used"};
  }
  return {DependencyStatus::Available, {}};
}

// Lives for one request: CollectResponse fills it and Perform reads it after the transfer.
struct ResponseSink {
  std::string body;
  std::size_t limit = 0;
  bool tooLarge = false;
};

std::size_t CollectResponse(char* data, std::size_t size, std::size_t count, void* user) {
  auto& sink = *static_cast<ResponseSink*>(user);
  const std::size_t length = size * count;
  // The limit is inclusive: with 1048576, a body of exactly that size passes and one more byte
  // stops the transfer.
  if (sink.body.size() + length > sink.limit) {
    sink.tooLarge = true;
    return 0;  // makes libcurl stop with a write error
  }
  sink.body.append(data, length);
  return length;
}

// A non-zero return makes libcurl abandon the transfer, which lets the destructor cut a request
// short instead of waiting for its timeout.
int CheckAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

class CallableClient::Worker {
 public:
  Worker(CallableClientConfig config, MainThreadQueue& mainThread)
      : config_(std::move(config)),
        mainThread_(mainThread),
        initCode_(InitCurlOnce()),
        handle_(initCode_ == CURLE_OK ? curl_easy_init() : nullptr),
        report_(Assess(config_.baseUrl, initCode_, handle_ != nullptr)) {
    if (handle_ != nullptr) ConfigureHandle();
    thread_ = std::thread([this] { Run(); });
  }

  // The order matters: the flag is set under the lock so the waiting thread cannot miss it,
  // aborting_ ends a transfer in progress, and only after the join may the jobs and the handle be
  // touched here. The header list goes last because the handle refers to it.
  ~Worker() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    aborting_ = true;
    wake_.notify_one();
    thread_.join();
    jobs_.clear();  // dropped unrun, on this thread, with the callbacks they hold
    if (handle_ != nullptr) curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
  }

  void CheckDependencies(DependencyCallback callback) {
    // Queued behind earlier jobs, so the report arrives only after the requests ahead of it have
    // finished.
    Enqueue([this, callback = std::move(callback), owner = Owner()]() mutable {
      mainThread_.Post([callback = std::move(callback), report = report_] { callback(report); }, owner);
    });
  }

  void Call(std::string_view name, std::string dataText, ResultCallback callback) {
    const std::string label = "Call " + std::string(name) + ": ";
    // An available report also means handle_ is not null, which Perform relies on without
    // checking.
    if (!report_.available()) return Deliver(std::move(callback), CallableResult::Failure(label + report_.reason));
    if (!IsValidFunctionName(name)) {
      return Deliver(std::move(callback), CallableResult::Failure(label + "not a valid function name"));
    }
    std::string body;
    try {
      body = CallableRequestBody(dataText);
    } catch (const std::invalid_argument& error) {
      return Deliver(std::move(callback), CallableResult::Failure(label + error.what()));
    }
    std::string url = config_.baseUrl;
    // A base URL with or without a final slash gives the same address. The name needs no escaping
    // because IsValidFunctionName has limited its characters.
    if (!url.ends_with('/')) url.push_back('/');
    url.append(name);
    Enqueue([this, label, url = std::move(url), body = std::move(body), callback = std::move(callback),
             owner = Owner()]() mutable {
      CallableResult result = Perform(url, body);
      if (!result.succeeded()) result = CallableResult::Failure(label + result.error());
      mainThread_.Post([callback = std::move(callback), result = std::move(result)] { callback(result); }, owner);
    });
  }

 private:
  // A weak reference, so a posted result does not prolong the lifetime it is tied to.
  std::weak_ptr<const void> Owner() const { return lifetime_; }

  // Posts directly, without passing through jobs_, so a call refused early can be reported before
  // the answers to earlier calls.
  void Deliver(ResultCallback callback, CallableResult result) {
    mainThread_.Post([callback = std::move(callback), result = std::move(result)] { callback(result); }, Owner());
  }

  void Enqueue(std::function<void()> job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  // Stopping is tested before the deque, so jobs still waiting at shutdown are left unrun. The
  // predicate also covers spurious wake-ups and a notification sent while a job was running.
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      // The job runs unlocked, since a request may last until its timeout and Enqueue would block
      // the caller all that time.
      lock.unlock();
      job();
      lock.lock();
    }
  }

  // The options that stay the same for every request.
  void ConfigureHandle() {
    headers_ = curl_slist_append(headers_, "Content-Type: application/json");
    headers_ = curl_slist_append(headers_, "Accept: application/json");
    headers_ = curl_slist_append(headers_, "Expect:");  // no 100-continue round trip
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);  // timeouts must not use signals off the main thread
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, config_.connectTimeoutMs);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, config_.totalTimeoutMs);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, CollectResponse);
    // Progress reporting is off by default, and without it libcurl would not call CheckAbort.
    curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, CheckAbort);
    curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, &aborting_);
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorText_);
  }

  // Worker thread: one request, start to finish.
  CallableResult Perform(const std::string& url, const std::string& body) {
    ResponseSink sink{.body = {}, .limit = config_.maxResponseBytes, .tooLarge = false};
    // libcurl may fail without writing a message, and the text of an earlier request would then be
    // reported.
    errorText_[0] = '\0';
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    // libcurl keeps this pointer without copying the text, so body must outlive curl_easy_perform;
    // the same holds for sink.
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = curl_easy_perform(handle_);
    // Tested before code, because the refused write also surfaces as a libcurl error and would
    // hide the real reason.
    if (sink.tooLarge) {
      return CallableResult::Failure("the answer is longer than " + std::to_string(config_.maxResponseBytes) + " bytes");
    }
    if (code != CURLE_OK) {
      return CallableResult::Failure(std::string("no answer: ") + (errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code)));
    }
    long status = 0;
    // An HTTP error such as 404 still counts as CURLE_OK, so the status has to be passed on for
    // judging.
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    return ReadCallableResponse(status, sink.body);
  }

  // Members are initialised in declaration order: initCode_ must precede handle_, and both must
  // precede report_.
  const CallableClientConfig config_;
  MainThreadQueue& mainThread_;
  const CURLcode initCode_;
  CURL* const handle_;  // used by the worker thread only, once it runs
  const DependencyReport report_;
  curl_slist* headers_ = nullptr;
  char errorText_[CURL_ERROR_SIZE] = {};
  const std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);  // expires with the client

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;  // guarded by mutex_
  bool stopping_ = false;                   // guarded by mutex_
  std::atomic<bool> aborting_{false};       // read by libcurl's progress callback
  std::thread thread_;                      // started last, when everything it uses exists
};

CallableClient::CallableClient(CallableClientConfig config, MainThreadQueue& mainThread)
    : worker_(std::make_unique<Worker>(std::move(config), mainThread)) {}

// Defined here because unique_ptr needs the complete Worker type to delete it.
CallableClient::~CallableClient() = default;

void CallableClient::CheckDependencies(DependencyCallback callback) { worker_->CheckDependencies(std::move(callback)); }

void CallableClient::Call(std::string_view name, std::string dataText, ResultCallback callback) {
  worker_->Call(name, std::move(dataText), std::move(callback));
}

}  // namespace engine
