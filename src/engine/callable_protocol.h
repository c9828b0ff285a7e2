#pragma once

#include <string>
#include <string_view>

namespace engine {

class CallableResult;

// The callable-functions wire protocol: POST {"data": <argument>} as JSON to <base URL>/<name>;
// the answer is {"result": <value>} or {"error": {"status": ..., "message": ...}}.

// The deepest nesting of arrays and objects an answer may have, its outer object included. Our
// functions' answers nest three levels; a deeper answer is refused while it is read, before any
// tree exists, because copying, comparing or writing a tree recurses once per level.
inline constexpr int kMaxAnswerDepth = 32;

// A name that can be put into a URL path as it is: 1 to 128 letters, digits, "_" or "-".
bool IsValidFunctionName(std::string_view name);

// The request body for one text argument, with standard JSON escaping. Throws
// std::invalid_argument when the text is not valid UTF-8.
std::string CallableRequestBody(std::string_view dataText);

// The result of an HTTP answer: success only for a 2xx status with a JSON object holding "result";
// every other answer becomes a failure whose message gives the status and the error object's
// status and message (never the whole body). An answer nested deeper than kMaxAnswerDepth fails
// whatever its status.
CallableResult ReadCallableResponse(long httpStatus, std::string_view body);

}  // namespace engine
