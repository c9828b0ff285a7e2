#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/main_thread_queue.h"

namespace engine {
class CallableFunctions;
class CallableResult;
}  // namespace engine

// The game's remote settings: values by key that our reward backend serves from its configuration
// (the callable "getRemoteSettings", which needs no account), fetched once when the scene starts.
// The request runs on the transport's worker thread; its answer is read here, on the main thread,
// in Update. The last values fetched are kept in the save, so a start without the backend reads
// what an earlier start fetched, and a start that never fetched anything reads each getter's
// fallback.
//
// Values are whole numbers (up to 64 bits) and booleans; an entry of another kind is skipped.
class RemoteSettings final : public engine::Component {
 public:
  // The saved key that keeps the last fetched values, as a JSON object.
  static constexpr std::string_view SavedKey = "RemoteSettings";
  // The backend's function that answers them.
  static constexpr std::string_view FunctionName = "getRemoteSettings";

  using ClientFactory = std::function<std::unique_ptr<engine::CallableFunctions>(engine::MainThreadQueue& answers)>;

  // makeClient: the transport to the backend (MakeBackendClient), made with the queue this service
  // reads its answers from. Empty means no backend: offlineReason then says why in the log.
  RemoteSettings(ClientFactory makeClient, std::string offlineReason = {});
  ~RemoteSettings() override;

  // Raised once after the fetch, on the main thread: (fromServer, changed, serverKeys). fromServer
  // is false when the fetch failed or there is no backend, and then the saved values hold; changed
  // is true when the fetch brought values other than those held before; serverKeys counts the
  // values the answer carried.
  engine::Event<bool, bool, int> Completed;

  // The value of key when it is a whole number in the type's range; fallback otherwise.
  int GetInt(std::string_view key, int fallback) const;
  long long GetLong(std::string_view key, long long fallback) const;
  // The value of key when it is a boolean; fallback otherwise.
  bool GetBool(std::string_view key, bool fallback) const;
  bool HasKey(std::string_view key) const { return Values_.contains(key); }

  // The fetch has completed (Completed was raised).
  bool IsFetched() const { return IsFetched_; }

  // Reads the values saved by an earlier start.
  void Awake() override;
  // Starts the fetch.
  void Start() override;
  // Reads the answer once it has arrived.
  void Update() override;

 private:
  using Value = std::variant<std::int64_t, bool>;
  using Values = std::map<std::string, Value, std::less<>>;

  // The entries of object that are booleans or whole numbers; the keys of the others go to skipped.
  static Values ScalarEntries(const nlohmann::json& object, std::vector<std::string>& skipped);
  void ReadSaved();
  void Fetch();
  void ReadAnswer(const engine::CallableResult& result);
  // Keeps the saved values and says why in the log.
  void Fail(std::string_view why, bool expected);
  void Complete(bool fromServer, bool changed, int serverKeys);

  engine::MainThreadQueue Answers_;
  // After the queue, so that it goes first: its worker posts into the queue until it is destroyed.
  std::unique_ptr<engine::CallableFunctions> Client_;
  std::string OfflineReason_;
  Values Values_;
  bool IsFetched_ = false;
};
