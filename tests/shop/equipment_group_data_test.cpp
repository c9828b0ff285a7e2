/*
 * Checks that the multiplied reward stays apart from the rows the shop sells, in the shipped
 * tables and in a small JSON one, and that a bad table is refused with a message naming the place.
 * Each bad case spoils one thing in a fresh valid table, so its message has a single cause.
 */
#include "shop/equipment_group_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/table_test_support.h"
#include "combat/combat_tables.h"
#include "engine/data_files.h"
#include "support/data_folder.h"

namespace {

using AbilityId = EquipmentEnums::AbilityId;

// Must stay loadable as it is, since every bad case starts from it. Each call parses a new
// document, so one case's edit can't reach the next.
nlohmann::json ValidTable() {
  return nlohmann::json::parse(R"({"_EquipmentData": [
      {"AbilityId": "increase_earn_coins", "CurrencyId": "Cash", "UpgradeValue": 5, "Price": 500, "PriceUnit": 0,
       "PriceCoefficient": 2.2, "UpgradeFromLevel": 2, "MaxLevel": 0}],
      "_MultiRewardData": {"UpgradeValue": 3}})");
}

TEST(EquipmentGroupData, TheMultipliedRewardIsARecordOfItsOwnThatNoRowSells) {
  const CombatTables shipped = CombatTables::Load(engine::DataFiles(engine::test_support::ShippedDataFolder()));
  EXPECT_EQ(shipped.Equipment.GetData(AbilityId::MultiRewardCoins), nullptr);
  EXPECT_EQ(shipped.Equipment.MultiRewardData().AbilityId, AbilityId::MultiRewardCoins);
  EXPECT_GT(shipped.Equipment.MultiRewardData().UpgradeValue, 0.0f);

  const EquipmentGroupData table = EquipmentGroupData::FromJson(ValidTable(), "equipment.json");
  // The JSON holds two records, but only the one in the _EquipmentData array counts as a row.
  EXPECT_EQ(table.GetSize(), 1);
  EXPECT_EQ(table.MultiRewardData().UpgradeValue, 3.0f);
}

TEST(EquipmentGroupData, ARowThatWouldSellNothingOrAMissingBonusIsNamed) {
  struct Case {
    std::function<void(nlohmann::json&)> spoil;
    std::string message;
  };
  // The bonus is a single object outside the array, yet a bad value in it is still reported as row
  // 0.
  const std::vector<Case> cases = {
      {[](nlohmann::json& t) { t["_EquipmentData"][0]["AbilityId"] = "multi_reward_coins"; },
       R"(row 0, field "AbilityId": names the multiplied reward, which is not sold: its factor is set in _MultiRewardData)"},
      {[](nlohmann::json& t) { t["_EquipmentData"][0]["AbilityId"] = "increase_earn_food"; },
       R"(row 0, field "AbilityId": names an ability without an effect in the game, which the shop must not sell)"},
      {[](nlohmann::json& t) { t.erase("_MultiRewardData"); }, R"(needs a field "_MultiRewardData")"},
      {[](nlohmann::json& t) { t["_MultiRewardData"]["UpgradeValue"] = -1; },
       R"(row 0, field "_MultiRewardData.UpgradeValue": is -1, must be from 0 to 1000)"},
  };
  for (const Case& c : cases) {
    nlohmann::json table = ValidTable();
    c.spoil(table);
    // The whole text is compared, so rewording a loader message means changing its case here. The
    // file name is added once for all cases.
    EXPECT_EQ(LoadMessage<EquipmentGroupData>(table, "equipment.json"), "equipment.json: " + c.message);
  }
}

}  // namespace
