/*
 * Checks the text that Format and AppendFormat produce from indexed placeholders, for patterns,
 * argument kinds and a buffer that already has content.
 */
#include "engine/format.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Format, ReplacesPlaceholdersByIndex) {
  struct Case {
    std::string pattern;
    std::string expected;
  };
  // With three arguments the valid indexes are 0 to 2, so {3} and malformed braces come out as
  // written instead of failing. Doubled braces give one literal brace.
  const Case cases[] = {
      {"{0} > {1}(), log: {2}", "Shop > Open(), log: 12"},
      {"{2}{1}{0}", "12OpenShop"},
      {"{0}{0}", "ShopShop"},
      {"no placeholders", "no placeholders"},
      {"{{0}} is literal", "{0} is literal"},
      {"}} and {{", "} and {"},
      {"{3} has no argument", "{3} has no argument"},
      {"{x} {} {-1} {0", "{x} {} {-1} {0"},
      {"trailing {", "trailing {"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.pattern, "Shop", std::string("Open"), 12), c.expected) << c.pattern;
  }
}

TEST(Format, WritesEachKindInItsShortestForm) {
  EXPECT_EQ(Format("{0}|{1}|{2}|{3}", true, false, 'x', std::string_view("view")), "true|false|x|view");
  EXPECT_EQ(Format("{0}|{1}|{2}", -7, 4000000000u, static_cast<long long>(-9000000000)), "-7|4000000000|-9000000000");
  // The float 0.1f must print as 0.1, without the extra digits that widening it to double would
  // expose.
  EXPECT_EQ(Format("{0}|{1}|{2}|{3}", 0.1f, 0.1, 12.5, 1e21), "0.1|0.1|12.5|1e+21");
}

TEST(Format, AppendKeepsWhatIsAlreadyInTheBuffer) {
  std::string buffer = "coins: ";
  AppendFormat(buffer, "{0}", {42});
  EXPECT_EQ(buffer, "coins: 42");
}

}  // namespace
}  // namespace engine
