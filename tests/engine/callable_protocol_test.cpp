/*
 * Tests the pure text side of a call, with no sockets or threads: building the request body,
 * checking the function name, and turning an HTTP status and body into a CallableResult. Answers
 * are table-driven, and a separate test covers the nesting limit, which must turn hostile depth
 * into an ordinary failed result.
 */
#include "engine/callable_protocol.h"

#include <gtest/gtest.h>

#include "engine/callable_result.h"

namespace engine {
namespace {

// For a success, expected must equal the whole dumped result; for a failure, it only has to occur
// somewhere in the error message.
struct AnswerCase {
  long status;
  std::string_view body;
  bool succeeds;
  std::string_view expected;  // the result as JSON text, or a part of the error message
};

// Status and body both count: a 204 with a result succeeds, a 500 with a result fails, and a 200
// with an error object fails. Expected objects list their keys alphabetically because
// nlohmann::json sorts them, so "coins" comes before "success" whatever the order in the body.
constexpr AnswerCase kAnswers[] = {
    {200, R"({"result":{"success":true,"coins":5}})", true, R"({"coins":5,"success":true})"},
    {200, R"({"result":"plain text"})", true, R"("plain text")"},
    {200, R"({"result":null})", true, "null"},
    {204, R"({"result":[1,2]})", true, "[1,2]"},
    {500, R"({"error":{"message":"INTERNAL","status":"INTERNAL"}})", false, "HTTP 500, INTERNAL: INTERNAL"},
    {400, R"({"error":{"status":"INVALID_ARGUMENT","message":"Bad Request"}})", false,
     "HTTP 400, INVALID_ARGUMENT: Bad Request"},
    {200, R"({"error":{"status":"UNAUTHENTICATED"}})", false, "HTTP 200, UNAUTHENTICATED"},
    {200, R"({"error":{}})", false, "an error without details"},
    {404, "Function us-central1-nope does not exist", false, "HTTP 404"},
    {500, R"({"result":{"success":true}})", false, "HTTP 500"},
    {200, "<html><body>Bad Request</body></html>", false, "not a JSON object"},
    {200, "[1,2]", false, "not a JSON object"},
    {200, "", false, "not a JSON object"},
    {200, R"({"result":{"coins":1e400}})", false, "not a JSON object"},  // past a double: not JSON
    {200, R"({"data":1})", false, "neither \"result\" nor \"error\""},
};

TEST(CallableProtocol, ReadsEveryKindOfAnswer) {
  for (const auto& answer : kAnswers) {
    const CallableResult result = ReadCallableResponse(answer.status, answer.body);
    ASSERT_EQ(result.succeeded(), answer.succeeds) << answer.body << " -> " << result.error();
    if (answer.succeeds) {
      EXPECT_EQ(result.data().dump(), answer.expected);
      EXPECT_EQ(result.error(), "");
    } else {
      EXPECT_NE(result.error().find(answer.expected), std::string::npos) << result.error();
      // A failed result carries null data, just as a successful one carries an empty error.
      EXPECT_TRUE(result.data().is_null());
    }
  }
}

// {"result":[[[...]]]} with the given number of nested lists inside "result".
std::string NestedAnswer(std::size_t depth) {
  // The enclosing object is a level of its own, so the whole answer nests depth + 1 levels.
  return R"({"result":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(CallableProtocol, RefusesAnAnswerNestedDeeperThanAnyOfOurFunctionsAnswers) {
  // A real answer nests three levels ({"result":{"missions":[{...}]}}); the limit leaves room.
  const CallableResult deepEnough = ReadCallableResponse(200, NestedAnswer(kMaxAnswerDepth - 1));
  // With a limit of 32 this is 31 lists plus the outer object, exactly 32 levels, and the dumped
  // result is 31 opening and 31 closing brackets, 62 characters.
  ASSERT_TRUE(deepEnough.succeeded()) << deepEnough.error();
  EXPECT_EQ(deepEnough.data().dump().size(), 2 * (kMaxAnswerDepth - 1));

  // 400 000 levels fit in 800 KB, under the client's size cap; copying such a tree would recurse
  // once per level and overflow the worker thread's stack.
  for (const std::size_t depth : {std::size_t{kMaxAnswerDepth}, std::size_t{400'000}}) {
    // The first depth is one level over the limit, which pins the boundary; the second shows that
    // extreme depth is refused without a crash.
    const CallableResult result = ReadCallableResponse(200, NestedAnswer(depth));
    EXPECT_FALSE(result.succeeded()) << depth;
    EXPECT_NE(result.error().find("nested deeper than 32 levels"), std::string::npos) << result.error();
  }
  // The limit applies to error answers as well, and the message still has to report the HTTP
  // status.
  const std::string deepError = R"({"error":)" + std::string(400'000, '[') + std::string(400'000, ']') + "}";
  EXPECT_NE(ReadCallableResponse(500, deepError).error().find("HTTP 500 with an answer nested deeper than 32 levels"), std::string::npos);
}

TEST(CallableProtocol, WritesTheArgumentAsOneEscapedJsonString) {
  // Base64 text has to pass through unchanged, so the slash is not escaped even though JSON would
  // allow it.
  EXPECT_EQ(CallableRequestBody("U2FsdGVkX1+/=="), R"({"data":"U2FsdGVkX1+/=="})");
  EXPECT_EQ(CallableRequestBody("a\"b\\c\n"), R"({"data":"a\"b\\c\n"})");
  EXPECT_EQ(CallableRequestBody(""), R"({"data":""})");
  // The bytes 0xff and 0xfe never occur in UTF-8, so the text cannot become a JSON string and the
  // function throws instead of altering it.
  EXPECT_THROW(CallableRequestBody("\xff\xfe"), std::invalid_argument);
}

TEST(CallableProtocol, AcceptsOnlyNamesThatArePlainPathSegments) {
  for (const std::string_view name : {"login", "getMessions", "update_currency", "v2-login"}) {
    EXPECT_TRUE(IsValidFunctionName(name)) << name;
  }
  // Each of these would change the URL if pasted in as a path segment: by climbing up, adding a
  // segment, starting a query or fragment, or hiding dots behind percent escapes.
  for (const std::string_view name : {"", "../admin", "login?x=1", "a/b", "log in", "login#", "%2e%2e"}) {
    EXPECT_FALSE(IsValidFunctionName(name)) << name;
  }
  // Every character here is allowed, so the length alone gets the name refused.
  EXPECT_FALSE(IsValidFunctionName(std::string(129, 'a')));
}

}  // namespace
}  // namespace engine
