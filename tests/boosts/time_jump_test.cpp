/*
 * Tests the shop panel that sells days of earnings for diamonds. A buy takes the row's price from
 * PlayerData::Diamonds and adds the earnings per second, times the seconds in the jump, to
 * PlayerData::Coins. The fixture starts the player at the unlocking level, because the panel stays
 * shut below it.
 */
#include <gtest/gtest.h>

#include "boosts/boost_data.h"
#include "boosts/boost_manager.h"
#include "boosts/boost_property.h"
#include "boosts_fixture.h"
#include "engine/ui/button.h"
#include "foundation/application_language.h"
#include "foundation/game_config.h"

namespace boosts_test {
namespace {

class TimeJump : public BoostsOverBoard {
 protected:
  TimeJump() : BoostsOverBoard([] { PlayerData::Level = GameConfig::UnlockBoosterLevel; }) {}

  BoostManager& manager() const { return *BoostManager::Instance; }
  void OpenPanel() { TapAndSettle(hud->panel_buttons[HudPanelIndex(HudPanel::BoostShop)].button->transform().position()); }
  BoostProperty& Row(BoostData::TimeJumpId id) const {
    for (BoostProperty* row : manager().boost_properties) {
      if (row->time_jump_id == id) return *row;
    }
    // A missing row throws, which googletest reports as a failure of the running test, so callers
    // can use the reference without a check.
    throw std::out_of_range("no such time jump");
  }
  void Buy(BoostData::TimeJumpId id) { TapElement(Row(id).button_buy->transform()); }
};

struct JumpCase {
  BoostData::TimeJumpId id;
  float perSecond;  // earnings of the one plane on the board; 0: none
  double coins;
};

class TimeJumpPays : public TimeJump, public testing::WithParamInterface<JumpCase> {};

TEST_P(TimeJumpPays, TheEarningsPerSecondTimesItsDaysForItsDiamondsOnce) {
  const JumpCase& c = GetParam();
  const ItemNodeData plane{.Level = 1, .PerCircleTime = 3.0f, .ProfitPerSec = c.perSecond};
  if (c.perSecond > 0) EarningManager::Instance->RegisterData(plane);
  OpenPanel();
  ASSERT_TRUE(manager().frame().IsOpen());
  BoostProperty& row = Row(c.id);
  // The 5 spare diamonds show that the price is taken once, and they are too few for the second
  // buy, which has to be refused.
  PlayerData::Diamonds = row.price_buy + 5;
  const double coinsBefore = PlayerData::Coins;
  Buy(c.id);
  EXPECT_EQ(PlayerData::Diamonds, 5) << "its price, taken once";
  // Coins is a mantissa beside a power of 1000, so 864 at unit 1 counts as 864000.
  EXPECT_NEAR((PlayerData::Coins - coinsBefore) * std::pow(1000.0, PlayerData::CoinUnit), c.coins, c.coins * 1e-9);
  EXPECT_TRUE(manager().frame().IsOpen()) << "the panel stays open";

  Buy(c.id);
  EXPECT_EQ(PlayerData::Diamonds, 5) << "refused without the diamonds";
  EXPECT_EQ(LastAlert(), ApplicationLanguage::Text_description_not_enough_diamonds);
}

// A day is 86400 seconds: 10 a second over 7 days is 6048000, and 2.5 over 30 days is 6480000.
// Without a plane the jump pays as if 1 coin a second came in.
INSTANTIATE_TEST_SUITE_P(Jumps, TimeJumpPays,
                         testing::Values(JumpCase{BoostData::TimeJumpId::OneDay, 0.0f, 86400.0},
                                         JumpCase{BoostData::TimeJumpId::OneDay, 10.0f, 864000.0},
                                         JumpCase{BoostData::TimeJumpId::SevenDay, 10.0f, 6048000.0},
                                         JumpCase{BoostData::TimeJumpId::ThirtyDay, 2.5f, 6480000.0}));

TEST_F(TimeJump, ThePanelWaitsForItsLevelAndNamesTheCoinsOfEachJump) {
  PlayerData::Level = GameConfig::UnlockBoosterLevel - 1;
  OpenPanel();
  EXPECT_FALSE(manager().frame().IsOpen());
  PlayerData::Level = GameConfig::UnlockBoosterLevel;
  OpenPanel();
  ASSERT_TRUE(manager().frame().IsOpen());
  EXPECT_EQ(manager().boost_properties.size(), 4u);
  // No plane is registered in this test, so the text shows the floor of 1 coin a second for one
  // day.
  EXPECT_EQ(Row(BoostData::TimeJumpId::OneDay).description_value_coins->text(), "Get $86400");
  EXPECT_EQ(Row(BoostData::TimeJumpId::SevenDay).description_jump_time->text(),
            ApplicationLanguage::Text_description_time_jump_7_day);
}

}  // namespace
}  // namespace boosts_test
