/*
 * Pins down how single fields of a backend answer are read as texts, flags, numbers and lists, and
 * which input raises a ResponseError. Most tests run a table of JSON values through one reader, or
 * two side by side. Numbers are checked against a range but returned as texts, and error messages
 * name the field without quoting its value, since an answer can hold a token.
 */
#include "reward/response_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Doubles are written in plain decimals without an exponent or a needless fraction: 1e-7 gives
// "0.0000001" and 10.0 gives "10". The largest 64-bit value must keep all its digits, which a
// detour through double would lose.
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

// The messages are compared whole, so one that quoted the "token-abc" inside the map would fail.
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
  // An answer that is not a map has no fields at all, even when it is a list containing the
  // field's name.
  EXPECT_THROW(FieldText(json::array({"a"}), "a"), ResponseError);
  EXPECT_THROW(FieldText(nullptr, "a"), ResponseError);
}

TEST(ResponseFields, TheSuccessFlagReadsBooleansAndTheirTextsInAnyCase) {
  const std::vector<std::pair<json, bool>> readable = {
      {true, true}, {false, false}, {"true", true}, {" TRUE\t", true}, {"False", false}, {"\nfalse ", false},
  };
  for (const auto& [value, flag] : readable) EXPECT_EQ(FieldFlag({{"success", value}}, "success"), flag) << value;
  // The number 1 and the empty text are refused too; only the two words, apart from case and
  // surrounding blanks, count as a flag.
  for (const json& value : {json("yes"), json(1), json(""), json("truee"), json(nullptr)}) {
    EXPECT_THROW(FieldFlag({{"success", value}}, "success"), ResponseError) << value;
  }
}

TEST(ResponseFields, NumbersMustLieInTheirRangeWhateverTheirJsonType) {
  // Each value goes through both readers, whose ranges differ: 120 is a valid count up to 1000 but
  // too large for the number reader's limit of 100.
  struct Case {
    json value;
    const char* count;   // the text FieldWholeNumber(0 to 1000) gives; nullptr when it refuses
    const char* number;  // the text FieldNumberIn(0 to 100) gives; nullptr when it refuses
  };
  // A text keeps its spelling when accepted, so "1e1" comes back as "1e1" and not "10", while the
  // whole-number reader refuses it. Texts such as "inf", "nan", " 12", "+12" and "0x10" are listed
  // because strtod would accept them.
  const Case cases[] = {
      {0, "0", "0"},
      {120, "120", nullptr},
      {json::parse("120.0"), "120", nullptr},
      {"120", "120", nullptr},
      {12.5, nullptr, "12.5"},
      {"12.5", nullptr, "12.5"},
      {"1e1", nullptr, "1e1"},
      {100, "100", "100"},
      {-3, nullptr, nullptr},
      {-0.5, nullptr, nullptr},
      {1001, nullptr, nullptr},
      {100.5, nullptr, nullptr},
      {std::numeric_limits<std::uint64_t>::max(), nullptr, nullptr},
      {1e20, nullptr, nullptr},
      {std::numeric_limits<double>::infinity(), nullptr, nullptr},
      {"inf", nullptr, nullptr},
      {"nan", nullptr, nullptr},
      {"-nan", nullptr, nullptr},
      {" 12", nullptr, nullptr},
      {"+12", nullptr, nullptr},
      {"0x10", nullptr, nullptr},
      {"", nullptr, nullptr},
      {true, nullptr, nullptr},
  };
  for (const Case& row : cases) {
    const json answer = {{"n", row.value}};
    if (row.count != nullptr) {
      EXPECT_EQ(FieldWholeNumber(answer, "n", 0, 1000), row.count) << row.value;
    } else {
      EXPECT_THROW(FieldWholeNumber(answer, "n", 0, 1000), ResponseError) << row.value;
    }
    if (row.number != nullptr) {
      EXPECT_EQ(FieldNumberIn(answer, "n", 0.0, 100.0), row.number) << row.value;
    } else {
      EXPECT_THROW(FieldNumberIn(answer, "n", 0.0, 100.0), ResponseError) << row.value;
    }
  }
  EXPECT_THROW(FieldWholeNumber({{"n", 0}}, "n", 1, 1000), ResponseError) << "below the least";

  // Returns "no error" when nothing is thrown, so the comparison then fails with a readable text.
  const auto messageOf = [](const std::function<void()>& read) {
    try {
      read();
    } catch (const ResponseError& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(messageOf([] { FieldWholeNumber({{"coins", -5}}, "coins", 0, 1000); }),
            R"(the field "coins" is not a whole number from 0 to 1000)");
  EXPECT_EQ(messageOf([] { FieldNumberIn({{"wait", "token-abc"}}, "wait", 0.0, 604800.0); }),
            R"(the field "wait" is not a number from 0 to 604800)");
}

// Entries are not checked at this level, so "odd entry" comes back untouched and judging it is
// left to the caller. A map is refused although it is a container as well.
TEST(ResponseFields, TheMissionsMustBeAListAndComeBackUnconverted) {
  const json missions = json::array({{{"title", "Reach wave 5"}, {"amount", 5}}, "odd entry"});
  EXPECT_EQ(FieldList({{"missions", missions}}, "missions"), missions);
  EXPECT_THROW(FieldList({{"missions", "none"}}, "missions"), ResponseError);
  EXPECT_THROW(FieldList({{"missions", {{"a", 1}}}}, "missions"), ResponseError);
  EXPECT_THROW(FieldList(json::object(), "missions"), ResponseError);
}

}  // namespace
