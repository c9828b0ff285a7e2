/*
 * Follows income through a combat scene: planes register a profit share, boosts and equipment
 * scale the total, and coins are paid into the saved balance. Amounts travel as a value with a
 * unit of thousands, so checks that cross units first turn them into one plain number. The bonuses
 * live in global state, in Contains and PlayerData, which the tests write before they post the
 * event that announces the change. The last tests cover what feeds those bonuses: the timed reward
 * multiplier and the equipment percentages.
 */
#include "combat/earning_manager.h"

#include <gtest/gtest.h>

#include "board/item_node_data.h"
#include "combat/game_action_manager.h"
#include "combat/game_data.h"
#include "combat_scene.h"
#include "engine/memory_preferences.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/action_manager_extension.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"
#include "foundation/utc_time.h"

namespace {

using AbilityId = EquipmentEnums::AbilityId;

// With the default coefficient of 1 a saved upgrade changes nothing, so only a test that passes
// another value sees upgrades in its totals.
ItemNodeData Plane(int level, float profit, int unit = 0, float coefficient = 1.0f) {
  return {.Level = level,
          .PerCircleTime = 3.0f,
          .ProfitPerSec = profit,
          .ProfitPerSecUnit = unit,
          .ProfitPerUpgradeCoefficient = coefficient};
}

// The amount as one number, for checks across units.
double Coins(double value, int unit) {
  // Coins(1.5, 2) runs twice and gives 1,500,000; a unit of zero or less returns the value as it
  // is.
  for (; unit > 0; --unit) value *= 1000.0;
  return value;
}

class EarningManagerTest : public testing::Test {
 protected:
  CombatScene scene;
  // Refers into scene, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  EarningManager& earnings = *scene.earnings;
};

TEST_F(EarningManagerTest, EachPlaneAddsItsShareAndLeavingTakesOneShareOfItsLevelOut) {
  const ItemNodeData first = Plane(3, 4.0f);
  const ItemNodeData second = Plane(3, 4.0f);
  // 1.5 at unit 2 is 1,500,000. With the 8 from the two small planes the total is 1,500,008, which
  // shows that a small share survives next to a much larger unit.
  const ItemNodeData big = Plane(20, 1.5f, 2);
  earnings.RegisterData(first);
  earnings.RegisterData(second);
  EXPECT_DOUBLE_EQ(earnings.ProfitPerSec(), 8.0);
  earnings.RegisterData(big);
  EXPECT_DOUBLE_EQ(Coins(earnings.ProfitPerSec(), earnings.ProfitUnit()), 1500008.0);
  earnings.UnRegisterData(second);  // either plane of level 3: one share goes
  earnings.UnRegisterData(big);
  EXPECT_EQ(earnings.Count(), 1);
  EXPECT_DOUBLE_EQ(earnings.ProfitPerSec(), 4.0);
  // The unit has to come down again with the big plane, or the remaining 4 would read as 4
  // million.
  EXPECT_EQ(earnings.ProfitUnit(), 0);
  earnings.UnRegisterData(Plane(7, 1.0f));  // never registered
  EXPECT_DOUBLE_EQ(earnings.ProfitPerSec(), 4.0);
}

// A shop upgrade between joining and leaving must not leave the total off for good.
TEST_F(EarningManagerTest, ASharesUpgradesCountWhileItIsRegisteredAndLeaveNothingBehind) {
  const ItemNodeData plane = Plane(2, 10.0f, 0, 2.0f);
  earnings.RegisterData(plane);
  PlayerData::SaveItemUpgradeProfitCoefficient(2, 3);
  // Posted after the save, so that a handler reads the new count; the payload is the plane level
  // that was upgraded.
  ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUpgradeItems, 2);
  // The coefficient counts once per upgrade: 10 x 2^3 = 80.
  EXPECT_DOUBLE_EQ(earnings.ProfitPerSec(), 80.0);
  earnings.UnRegisterData(plane);
  // Leaving takes out the share as it stands now. Subtracting the 10 of the time of joining would
  // leave 70 behind.
  EXPECT_DOUBLE_EQ(earnings.ProfitPerSec(), 0.0);
}

TEST_F(EarningManagerTest, BoostsAddUpAndTheEquipmentPercentScalesEveryUnit) {
  struct Case {
    const char* name;
    // Boosts are extra shares on top of the plain income: the factor is 1 + moreCash + wheel, so 2
    // alone triples and 2 with 3 gives six times the amount.
    float moreCash;
    float wheel;
    int equipmentLevel;  // of increase_earn_coins at 5 % a level
    double value;        // 2 at unit 2
    double expected;     // at unit 2
  };
  scene.equipment = EquipmentGroupData({{.AbilityId = AbilityId::IncreaseEarnCoins, .UpgradeValue = 5.0f}});
  // Level 2 at 5 % a level gives 10 %, which turns 2 into 2.2; a boost that triples makes that
  // 6.6.
  const Case cases[] = {
      {"no bonus", 0.0f, 0.0f, 0, 2.0, 2.0},
      {"more cash triples", 2.0f, 0.0f, 0, 2.0, 6.0},
      {"both boosts add", 2.0f, 3.0f, 0, 2.0, 12.0},
      {"equipment 10 %", 0.0f, 0.0f, 2, 2.0, 2.2},
      {"equipment then boost", 2.0f, 0.0f, 2, 2.0, 6.6},
  };
  for (const Case& c : cases) {
    // Each case writes all three inputs, zeros included, so that no bonus carries over from the
    // case before.
    Contains::MultiRewardFromCoins = c.moreCash;
    Contains::MultiRewardFromLuckyWheel = c.wheel;
    PlayerData::SaveEquipmentUpgrade(AbilityId::IncreaseEarnCoins, c.equipmentLevel);
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::UpdateEarningCoins);
    // GetRealEarning changes both arguments in place, so each case starts from new locals. The
    // result may use another unit, which is why Coins compares it.
    double value = c.value;
    int unit = 2;
    earnings.GetRealEarning(value, unit);
    EXPECT_NEAR(Coins(value, unit), Coins(c.expected, 2), 1e-3) << c.name;
  }
}

TEST_F(EarningManagerTest, TheRealTotalFollowsTheBonusesAndReadsAsDollarsWithTwoDecimals) {
  const ItemNodeData plane = Plane(5, 1.25f, 1);
  earnings.RegisterData(plane);
  EXPECT_EQ(earnings.GetProfitPerSec(), "$1.25K");
  Contains::MultiRewardFromCoins = 2.0f;
  ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::UpdateEarningCoins);
  EXPECT_DOUBLE_EQ(earnings.ProfitPerSec(), 3.75);
  EXPECT_EQ(earnings.ProfitUnit(), 1);
  // The raw total leaves the boost out: 1.25 here against 1.25 x 3 = 3.75 above.
  EXPECT_DOUBLE_EQ(earnings.RawProfitPerSec(), 1.25);
  const ItemNodeData fraction = Plane(1, 0.125f);
  earnings.UnRegisterData(plane);
  earnings.RegisterData(fraction);
  // The boost is still in force: 0.125 x 3 = 0.375, rounded to two decimals.
  EXPECT_EQ(earnings.GetProfitPerSec(), "$0.38");
}

TEST_F(EarningManagerTest, SetCoinsAddsSavesAndTellsTheHud) {
  int refreshes = 0;
  engine::FindObjectOfType<ActionEventDispatcher>(scene.engine)->RegisterEvent(
      ActionEnums::ActionID::RefreshUICoins, this, [&refreshes](const engine::Payload&) { ++refreshes; });
  PlayerData::Coins = 999.0;
  earnings.SetCoins(2.5, 1);
  // 999 + 2.5 x 1000 = 3499, held as 3.499 at unit 1.
  EXPECT_DOUBLE_EQ(Coins(PlayerData::Coins, PlayerData::CoinUnit), 3499.0);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(PlayerData::LoadPref("PlayerCoinsUnit", 0), PlayerData::CoinUnit);
  // The balance is saved as text. Only its first five characters are compared, because later
  // digits depend on how the double is written out.
  EXPECT_EQ(PlayerData::LoadPref("PlayerCoins", std::string_view{}).substr(0, 5), "3.499");
}

TEST_F(EarningManagerTest, MultipliedRewardTimeIsCappedAndItsFactorComesFromTheBonusRow) {
  // The scene data keeps the address of this local, so it has to outlive the calls below.
  const EquipmentData bonus{.AbilityId = AbilityId::MultiRewardCoins, .UpgradeValue = 4.0f};
  scene.data->MultiRewardData = &bonus;
  std::string posted;
  engine::FindObjectOfType<ActionEventDispatcher>(scene.engine)->RegisterEvent(
      ActionEnums::ActionID::RefreshUIEquipments, this,
      [&posted](const engine::Payload& payload) { posted = payload.AsText(); });

  // 200 is cut to the limit of 120, and the row value 4 is stored as a multiplier of 5, one more
  // than the row holds.
  scene.effects->SetMultiRewardCoins(200);
  EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 120);
  EXPECT_FLOAT_EQ(Contains::MultiRewardFromLuckyWheel, 5.0f);
  EXPECT_EQ(posted, "multi_reward_coins");
  const std::string stamp = PlayerData::LastTimeMultiRewardCoins_;
  EXPECT_EQ(stamp, Helper::GetUtcTimeString());

  // While time is left the start stays; once it is used up, a zero grant restamps and clears.
  scene.effects->SetMultiRewardCoins(-120);
  EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 0);
  EXPECT_FLOAT_EQ(Contains::MultiRewardFromLuckyWheel, 0.0f);
  // An old stamp is planted so that the new one can be told from the stamp already there.
  PlayerData::LastTimeMultiRewardCoins_ = "01/01/2000";
  scene.effects->SetMultiRewardCoins(0);
  EXPECT_FLOAT_EQ(Contains::MultiRewardFromLuckyWheel, 0.0f);
  EXPECT_EQ(PlayerData::LastTimeMultiRewardCoins_, Helper::GetUtcTimeString());
}

TEST_F(EarningManagerTest, EquipmentEffectsAreTheRowsValueTimesTheSavedLevel) {
  scene.equipment = EquipmentGroupData({{.AbilityId = AbilityId::IncreaseDamage, .UpgradeValue = 2.5f}});
  PlayerData::SaveEquipmentUpgrade(AbilityId::IncreaseDamage, 3);
  EXPECT_FLOAT_EQ(scene.data->GetEquipmentPercents(AbilityId::IncreaseDamage), 7.5f);
  // An ability without a row gives 0 percent, not an error.
  EXPECT_FLOAT_EQ(scene.data->GetEquipmentPercents(AbilityId::IncreaseCritRate), 0.0f);
  scene.equipment = EquipmentGroupData({{.AbilityId = AbilityId::IncreaseDamage, .UpgradeValue = 1000.0f}});
  PlayerData::SaveEquipmentUpgrade(AbilityId::IncreaseDamage, 2000);
  double value = 0.0;
  int unit = 0;
  scene.data->GetProfit(AbilityId::IncreaseDamage, value, unit);
  // 1000 x 2000 = 2,000,000 comes back as 2000 at unit 1 rather than 2 at unit 2, so a caller
  // cannot count on a value below 1000.
  EXPECT_DOUBLE_EQ(value, 2000.0);
  EXPECT_EQ(unit, 1);
}

}  // namespace
