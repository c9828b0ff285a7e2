/*
 * Checks a value that holds nothing, a bool, an int or a text. Each table row is read through
 * every accessor, which must return the stored value for its own kind and the caller's fallback
 * for the others. The remaining tests cover equality, copying and the types a Payload cannot be
 * built from.
 */
#include "engine/payload.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace engine {
namespace {

TEST(Payload, EachKindReadsAsItselfAndOtherwiseGivesTheFallback) {
  struct Case {
    Payload payload;
    const char* kind;
    bool asBool;
    // -1 is the fallback passed to AsInt, so a stored 0 can be told from a missing int.
    int asInt;
    std::string asText;
    std::string described;
  };
  const Case cases[] = {
      {Payload(), "none", false, -1, "fallback", "none"},
      {Payload(true), "bool", true, -1, "fallback", "true"},
      {Payload(false), "bool", false, -1, "fallback", "false"},
      {Payload(0), "int", false, 0, "fallback", "0"},
      {Payload(17), "int", false, 17, "fallback", "17"},
      {Payload("multi_reward_coins"), "text", false, -1, "multi_reward_coins", "\"multi_reward_coins\""},
      {Payload(std::string()), "text", false, -1, "", "\"\""},
  };
  for (const Case& c : cases) {
    const std::string kind = c.payload.IsNone() ? "none" : c.payload.IsBool() ? "bool" : c.payload.IsInt() ? "int" : "text";
    EXPECT_EQ(kind, c.kind) << c.described;
    // The chain above stops at its first match, so this sum is what shows that no second kind
    // answers true as well.
    EXPECT_EQ(c.payload.IsNone() + c.payload.IsBool() + c.payload.IsInt() + c.payload.IsText(), 1) << c.described;
    EXPECT_EQ(c.payload.AsBool(false), c.asBool) << c.described;
    EXPECT_EQ(c.payload.AsInt(-1), c.asInt) << c.described;
    EXPECT_EQ(c.payload.AsText("fallback"), c.asText) << c.described;
    EXPECT_EQ(c.payload.Describe(), c.described);
  }
}

TEST(Payload, EqualOnlyForTheSameKindAndValue) {
  EXPECT_EQ(Payload(1), Payload(1));
  // As plain numbers 1 and true would compare equal, so the kind has to take part in the
  // comparison.
  EXPECT_NE(Payload(1), Payload(true));
  EXPECT_NE(Payload(0), Payload());
  EXPECT_EQ(Payload("a"), Payload(std::string("a")));
  const Payload original("text");
  const Payload copy(original);
  EXPECT_EQ(copy, original);
}

TEST(Payload, RefusesTypesThatWouldSilentlyBecomeBoolOrInt) {
  // The language converts a long or a double to int, and a pointer to bool, without a cast. const
  // char* stays allowed because it means text.
  EXPECT_FALSE((std::is_constructible_v<Payload, long>));
  EXPECT_FALSE((std::is_constructible_v<Payload, double>));
  EXPECT_FALSE((std::is_constructible_v<Payload, const int*>));
  EXPECT_TRUE((std::is_constructible_v<Payload, const char*>));
}

}  // namespace
}  // namespace engine
