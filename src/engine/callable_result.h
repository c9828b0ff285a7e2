#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// The outcome of one callable function call: the function's result value, or why there is none.
class CallableResult {
 public:
  // A call that returned data (any JSON value, null included).
  static CallableResult Success(nlohmann::json data) { return CallableResult(true, std::move(data), {}); }
  // A call that failed; message says why.
  static CallableResult Failure(std::string message) { return CallableResult(false, nullptr, std::move(message)); }

  // True when the function answered with a result.
  bool succeeded() const { return succeeded_; }
  // The "result" value the function returned (a map for our functions); null on failure.
  const nlohmann::json& data() const { return data_; }
  // What went wrong, for the log; empty on success.
  const std::string& error() const { return error_; }

 private:
  CallableResult(bool succeeded, nlohmann::json data, std::string error)
      : succeeded_(succeeded), data_(std::move(data)), error_(std::move(error)) {}
  bool succeeded_;
  nlohmann::json data_;
  std::string error_;
};

}  // namespace engine
