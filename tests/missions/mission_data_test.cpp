/*
 * Tests the mission tables twice over: the shipped data files must load and be consistent, and
 * small hand-written tables that break a rule must be refused. The refusals run as one
 * parameterised test, whose rows pair a JSON text with the field that the error has to name.
 */
#include "missions/mission_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/data_files.h"
#include "foundation/data_error.h"
#include "support/data_folder.h"

namespace {

using MissionId = MissionEnums::MissionId;

TEST(MissionTables, TheShippedTablesLoadWithEveryKindOnceAndAnIconForEach) {
  const MissionTables tables = MissionTables::Load(engine::DataFiles(engine::test_support::ShippedDataFolder()));
  EXPECT_FALSE(tables.DailyQuest.empty());
  for (const auto* list : {&tables.DailyQuest, &tables.NormalQuest}) {
    for (const MissionData& kind : *list) {
      EXPECT_FALSE(tables.Icons.GetIcon(kind.GetId()).empty()) << MissionEnums::GetKey(kind.GetId());
      EXPECT_EQ(kind.GetMissionProperty(0).Level, 0);
      // Levels count from 0, so a chain of n levels has n - 1 as its last one, and level n already
      // means that the chain is used up.
      EXPECT_TRUE(kind.IsMaxLevel(static_cast<int>(kind.Properties().size())));
      EXPECT_FALSE(kind.IsMaxLevel(static_cast<int>(kind.Properties().size()) - 1));
    }
  }
  EXPECT_EQ(tables.DailyQuest.front().GetMissionProperty(99).Level, -1) << "a level past the chain is the empty record";
}

struct BadTable {
  const char* name;
  const char* json;
  const char* field;  // named in the message
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const BadTable& c, std::ostream* out) { *out << c.name; }

class MissionTablesRefuse : public testing::TestWithParam<BadTable> {};

TEST_P(MissionTablesRefuse, NamingTheField) {
  try {
    MissionTables::FromJson(nlohmann::json::parse(GetParam().json), "missions.json");
    // FAIL returns from the test, so an accepted table ends here. An exception of a type other
    // than DataError isn't caught below and fails the test as well.
    FAIL() << "accepted";
  } catch (const DataError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().field), std::string::npos) << error.what();
  }
}

// Builds one level's JSON by joining adjacent string literals, so rewards must itself be a
// literal: "" leaves an empty reward list. #n turns the level number into text.
#define LEVEL(n, rewards) \
  "{\"Level\": " #n ", \"PlayerLevelUnlock\": 0, \"QuantityTarget\": 2, \"LevelTarget\": 0, \"_MissionReward\": [" rewards "]}"
#define DIAMONDS "{\"RewardId\": \"Diamonds\", \"Value\": 1, \"Unit\": 0}"
// Ends with the brace that closes the whole table, so it has to come last in each row's text.
#define ICONS ", \"_MissionIconProperties\": [{\"MissionId\": \"merge\", \"Icon\": \"x\"}]}"

INSTANTIATE_TEST_SUITE_P(
    BadRows, MissionTablesRefuse,
    testing::Values(
        BadTable{"KindInBothLists",
                 "{\"DailyQuest\": [{\"_MissionId\": \"merge\", \"_MissionProperties\": [" LEVEL(0, DIAMONDS) "]}],"
                 " \"MissionData\": [{\"_MissionId\": \"merge\", \"_MissionProperties\": [" LEVEL(0, DIAMONDS) "]}]" ICONS,
                 "_MissionId"},
        BadTable{"LevelsOutOfOrder",
                 "{\"DailyQuest\": [{\"_MissionId\": \"merge\", \"_MissionProperties\": [" LEVEL(1, DIAMONDS) "]}],"
                 " \"MissionData\": [{\"_MissionId\": \"spin\", \"_MissionProperties\": [" LEVEL(0, DIAMONDS) "]}]" ICONS,
                 "Level"},
        BadTable{"NoReward",
                 "{\"DailyQuest\": [{\"_MissionId\": \"merge\", \"_MissionProperties\": [" LEVEL(0, "") "]}],"
                 " \"MissionData\": [{\"_MissionId\": \"spin\", \"_MissionProperties\": [" LEVEL(0, DIAMONDS) "]}]" ICONS,
                 "_MissionReward"},
        BadTable{"TheTutorial",
                 "{\"DailyQuest\": [{\"_MissionId\": \"tutorial\", \"_MissionProperties\": [" LEVEL(0, DIAMONDS) "]}],"
                 " \"MissionData\": [{\"_MissionId\": \"spin\", \"_MissionProperties\": [" LEVEL(0, DIAMONDS) "]}]" ICONS,
                 "_MissionId"}),
    [](const testing::TestParamInfo<BadTable>& each) { return std::string(each.param.name); });

}  // namespace
