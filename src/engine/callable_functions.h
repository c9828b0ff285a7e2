#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class CallableResult;

// Whether the backend client can be used; settled once at start-up.
enum class DependencyStatus {
  Available,
  UnavailableInvalid,  // the backend's settings are missing or malformed
  UnavailableOther,    // the transport could not be set up
};

// "Available", "UnavailableInvalid" or "UnavailableOther".
std::string_view DependencyStatusName(DependencyStatus status);

struct DependencyReport {
  DependencyStatus status = DependencyStatus::UnavailableOther;
  std::string reason;  // why it is unavailable; empty when available

  bool available() const { return status == DependencyStatus::Available; }
};

// Calls the backend's functions by name. Every callback runs on the main thread, inside the
// MainThreadQueue's Pump, at most once, and never after the client is destroyed.
class CallableFunctions {
 public:
  using ResultCallback = std::function<void(const CallableResult& result)>;
  using DependencyCallback = std::function<void(const DependencyReport& report)>;

  virtual ~CallableFunctions() = default;
  // Reports whether calls can be made; the report may be settled on another thread.
  virtual void CheckDependencies(DependencyCallback callback) = 0;
  // Calls the function name (letters, digits, "_" and "-") with one text argument.
  virtual void Call(std::string_view name, std::string dataText, ResultCallback callback) = 0;
};

}  // namespace engine
