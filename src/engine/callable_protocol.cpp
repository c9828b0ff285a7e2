/*
 * Builds the JSON request text and turns an HTTP status and body into a success or a failure.
 * Reading narrows step by step: parse within the depth limit, require an object, look for "error",
 * check the status, and only then accept "result".
 */
#include "engine/callable_protocol.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/bounded_json.h"
#include "engine/callable_result.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFunctionNameLength = 128;

// "INTERNAL: INTERNAL" from {"status": "INTERNAL", "message": "INTERNAL"}; either part may be missing.
std::string DescribeError(const nlohmann::json& error) {
  if (!error.is_object()) return error.is_string() ? error.get<std::string>() : "an error without details";
  const auto text = [&](const char* key) {
    const auto found = error.find(key);
    return found != error.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  const std::string status = text("status");
  const std::string message = text("message");
  if (status.empty() && message.empty()) return "an error without details";
  // One of the two is empty here, so joining them yields the other without a stray colon.
  if (status.empty() || message.empty()) return status + message;
  return status + ": " + message;
}

}  // namespace

bool IsValidFunctionName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxFunctionNameLength &&
         std::all_of(name.begin(), name.end(), [](char c) {
           // The cast is needed because isalnum is undefined for negative char values.
           return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
         });
}

std::string CallableRequestBody(std::string_view dataText) {
  try {
    // dump() throws type_error on invalid UTF-8, which is translated so that callers need not know
    // the JSON library.
    return nlohmann::json{{"data", std::string(dataText)}}.dump();
  } catch (const nlohmann::json::type_error&) {
    throw std::invalid_argument("the call's argument is not valid UTF-8 text");
  }
}

CallableResult ReadCallableResponse(long httpStatus, std::string_view body) {
  const bool statusOk = httpStatus >= 200 && httpStatus < 300;
  const std::string prefix = "HTTP " + std::to_string(httpStatus);
  // Starts as null and stays so when parsing throws, which the is_object test then catches.
  nlohmann::json answer;
  try {
    answer = ParseBoundedJson(body, kMaxAnswerDepth);
  } catch (const nlohmann::json::exception&) {
    // Not JSON at all: reported below as an answer that is not a JSON object.
  } catch (const JsonTooDeep& error) {
    return CallableResult::Failure(prefix + " with an answer " + error.what());
  }
  if (!answer.is_object()) {
    // A 502 with an HTML page gives just "HTTP 502"; the same page with a 200 also gets the
    // explanation.
    return CallableResult::Failure(statusOk ? prefix + " with an answer that is not a JSON object" : prefix);
  }
  // Outranks both status and "result": a 200 holding both keys is a failure.
  if (const auto error = answer.find("error"); error != answer.end()) {
    return CallableResult::Failure(prefix + ", " + DescribeError(*error));
  }
  if (!statusOk) return CallableResult::Failure(prefix);
  const auto result = answer.find("result");
  if (result == answer.end()) return CallableResult::Failure(prefix + " with neither \"result\" nor \"error\"");
  // A null "result" is still a success, since only a missing key is refused.
  return CallableResult::Success(*result);
}

}  // namespace engine
