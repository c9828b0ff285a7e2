/*
 * Checks the table of unit suffixes read from JSON: bad input must fail with a message that names
 * the file and, where there is one, the row and field, and lookups beyond either end must stay
 * within the rows. Most inputs are written inline; the last case loads the shipped table.
 */
#include "foundation/unit.h"

#include <set>

#include <gtest/gtest.h>

#include "foundation/data_error.h"
#include "test_data_file.h"

namespace {

// Turns the outcome into a text that can be compared. Input that is wrongly accepted gives
// "loaded", which matches no expected message, and any exception other than DataError fails the
// test.
std::string MessageOf(const std::string& json) {
  try {
    Unit::FromJsonText(json, "units.json");
  } catch (const DataError& error) {
    return error.what();
  }
  return "loaded";
}

// Rows are counted from 0 but Ids from 1, so row 1 must hold Id 2, and an Id of 3 there is refused
// as a gap.
TEST(UnitTable, BadRowsAreReportedByFileRowAndField) {
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({})", R"(units.json: needs a field "UnitProperties" holding at least one row)"},
      {R"({"UnitProperties": []})", R"(units.json: needs a field "UnitProperties" holding at least one row)"},
      {R"([{"Id": 1, "Extension": "K"}])", R"(units.json: needs a field "UnitProperties" holding at least one row)"},
      {R"({"UnitProperties": [{"Id": 1, "Extension": "K"}, 5]})", "units.json: row 1 must be an object"},
      {R"({"UnitProperties": [{"Id": 1, "Extension": "K"}, {"Id": 2}]})",
       R"(units.json: row 1, field "Extension": must be a non-empty text)"},
      {R"({"UnitProperties": [{"Id": 1, "Extension": ""}]})",
       R"(units.json: row 0, field "Extension": must be a non-empty text)"},
      {R"({"UnitProperties": [{"Id": "1", "Extension": "K"}]})",
       R"(units.json: row 0, field "Id": must be a whole number)"},
      {R"({"UnitProperties": [{"Id": 1, "Extension": "K"}, {"Id": 3, "Extension": "B"}]})",
       R"(units.json: row 1, field "Id": must be 2, the unit this row names)"},
      {R"({"UnitProperties": [{"Id": 1, "Extension": "K"}, {"Id": 2, "Extension": "K"}]})",
       R"(units.json: row 1, field "Extension": "K" is already the suffix of row 0)"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageOf(c.json), c.message) << c.json;
  // Only the start is compared, as the rest describes the syntax error.
  EXPECT_EQ(MessageOf("{\"UnitProperties\": [").rfind("units.json: is not valid JSON: ", 0), 0u);
  // Forty arrays inside the object pass the limit of 32, though the brackets all match.
  EXPECT_EQ(MessageOf(R"({"UnitProperties": )" + std::string(40, '[') + std::string(40, ']') + "}"),
            "units.json: is not valid JSON: nested deeper than 32 levels");
}

TEST(UnitTable, AnIndexBeyondTheRowsTakesTheLastRow) {
  const Unit units = Unit::FromJsonText(
      R"({"UnitProperties": [{"Id": 1, "Extension": "K"}, {"Id": 2, "Extension": "M"}]})", "units.json");
  EXPECT_EQ(units.GetExtensionWithIndex(0), "K");
  EXPECT_EQ(units.GetExtensionWithIndex(1), "M");
  EXPECT_EQ(units.GetExtensionWithIndex(2), "M");
  EXPECT_EQ(units.GetExtensionWithIndex(-1), "K");
  // A table without rows has no last row to fall back on and answers with an empty text.
  EXPECT_EQ(Unit().GetExtensionWithIndex(0), "");
}

TEST(UnitTable, TheShippedTableNamesEveryUnitADoubleCanReach) {
  const Unit units = Unit::FromJsonText(ReadDataFile("units.json"), "units.json");
  // The largest double is about 1000^102.7; no two amounts up to it may share a suffix.
  constexpr int highestUnit = 103;
  std::set<std::string> suffixes;
  // The set drops repeats. A table with fewer than 103 rows would answer the higher units with its
  // last suffix again, so it too would leave the set short.
  for (int unit = 1; unit <= highestUnit; ++unit) suffixes.insert(units.GetExtensionWithIndex(unit - 1));
  EXPECT_EQ(suffixes.size(), static_cast<std::size_t>(highestUnit));
  EXPECT_EQ(units.GetExtensionWithIndex(0), "K");
}

}  // namespace
