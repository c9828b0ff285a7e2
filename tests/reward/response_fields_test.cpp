#include "reward/response_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

TEST(ResponseFields, EveryScalarReadsAsTheTextTheHandlersExpect) {
  const std::vector<std::pair<json, std::string>> cases = {
      {"1000 COINS = 1 CREDIT", "1000 COINS = 1 CREDIT"},
      {"", ""},
      {true, "true"},
      {false, "false"},
      {120, "120"},
      {-3, "-3"},
      {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
      {12.5, "12.5"},
      {0.1, "0.1"},
      {json::parse("10.0"), "10"},
      {299.75, "299.75"},
      {1e20, "100000000000000000000"},
      {1e-7, "0.0000001"},
      {-0.5, "-0.5"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ValueText(value, "field"), text) << value.dump();
}

TEST(ResponseFields, AFieldThatIsMissingOrHoldsNoScalarIsAnErrorNamingOnlyTheField) {
  const json answer = {{"empty", nullptr}, {"list", {1, 2}}, {"map", {{"secret", "token-abc"}}}};
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"absent", R"(the answer has no field "absent")"},
      {"empty", R"(the field "empty" holds no value)"},
      {"list", R"(the field "list" is not a text, number or boolean)"},
      {"map", R"(the field "map" is not a text, number or boolean)"},
  };
  for (const auto& [field, message] : cases) {
    try {
      FieldText(answer, field);
      ADD_FAILURE() << field << " read as a text";
    } catch (const ResponseError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
  EXPECT_THROW(FieldText(json::array({"a"}), "a"), ResponseError);
  EXPECT_THROW(FieldText(nullptr, "a"), ResponseError);
}

TEST(ResponseFields, TheSuccessFlagReadsBooleansAndTheirTextsInAnyCase) {
  const std::vector<std::pair<json, bool>> readable = {
      {true, true}, {false, false}, {"true", true}, {" TRUE\t", true}, {"False", false}, {"\nfalse ", false},
  };
  for (const auto& [value, flag] : readable) EXPECT_EQ(FieldFlag({{"success", value}}, "success"), flag) << value;
  for (const json& value : {json("yes"), json(1), json(""), json("truee"), json(nullptr)}) {
    EXPECT_THROW(FieldFlag({{"success", value}}, "success"), ResponseError) << value;
  }
}

TEST(ResponseFields, TheMissionsMustBeAListAndComeBackUnconverted) {
  const json missions = json::array({{{"title", "Reach wave 5"}, {"amount", 5}}, "odd entry"});
  EXPECT_EQ(FieldList({{"missions", missions}}, "missions"), missions);
  EXPECT_THROW(FieldList({{"missions", "none"}}, "missions"), ResponseError);
  EXPECT_THROW(FieldList({{"missions", {{"a", 1}}}}, "missions"), ResponseError);
  EXPECT_THROW(FieldList(json::object(), "missions"), ResponseError);
}

}  // namespace
