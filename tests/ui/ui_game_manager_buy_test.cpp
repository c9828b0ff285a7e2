/*
 * Checks what the box button charges: the base price of a plane's level, less the equipment
 * discount, times a factor for each earlier purchase of that level. InitDataBuy picks the level
 * and works out the price from the saved purchase count and upgrades, and OnIncreaseNumberTimeBuy
 * adds a purchase and reprices. There is no board in these tests, which the last one uses to show
 * that a tap then costs nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "combat/game_data.h"
#include "foundation/equipment_enums.h"
#include "shop/equipment_group_data.h"
#include "hud_fixture.h"

namespace hud_test {
namespace {

struct PriceCase {
  int level;
  int purchases;  // of this level so far
  int discountUpgrades;
  // In units of `unit`: 2.43 with unit 1 stands for $2.43K.
  double price;
  int unit;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of PriceCase.
void PrintTo(const PriceCase& c, std::ostream* out) {
  *out << "level " << c.level << ", " << c.purchases << " bought, " << c.discountUpgrades << " discount upgrades";
}

// The balance tables with a DiscountBuy equipment of 2.5 % a level.
class HudTapBoxPrice : public HudFixture, public testing::WithParamInterface<PriceCase> {
 protected:
  HudTapBoxPrice() {
    engine::CreateObject(engine, "balance").AddComponent<GameData>().EquipmentData = &equipment;
  }
  EquipmentGroupData equipment{{{.AbilityId = EquipmentEnums::AbilityId::DiscountBuy, .UpgradeValue = 2.5f}}};
};

// The shipped tables: level 1 costs $30 (x1.15 a purchase), level 2 $90 (x1.152), level 5 $2.43K (x1.157).
TEST_P(HudTapBoxPrice, ThePriceIsTheBaseLessTheDiscountTimesTheFactorToThePurchases) {
  const PriceCase& c = GetParam();
  // Both saves must come before InitDataBuy, which prices from them.
  PlayerData::SaveItemProfitCoefficient(c.level, c.purchases);
  PlayerData::SaveEquipmentUpgrade(EquipmentEnums::AbilityId::DiscountBuy, c.discountUpgrades);
  UIGameManager& ui = BuildTheHud();
  Step();
  ui.InitDataBuy(c.level);
  EXPECT_EQ(ui.number_buy_times, c.purchases);
  EXPECT_NEAR(ui.price, c.price, c.price * 1e-5);
  EXPECT_EQ(ui.price_unit, c.unit);
}

// Four discount upgrades take off 4 x 2.5 % = 10 %, so 30 becomes 27. In the last case two take
// off 5 %, and one purchase then gives 90 x 0.95 x 1.152 = 98.496.
INSTANTIATE_TEST_SUITE_P(ShippedPlanes, HudTapBoxPrice,
                         testing::Values(PriceCase{1, 0, 0, 30.0, 0}, PriceCase{1, 3, 0, 30.0 * 1.15 * 1.15 * 1.15, 0},
                                         PriceCase{2, 0, 0, 90.0, 0}, PriceCase{5, 2, 0, 2.43 * 1.157 * 1.157, 1},
                                         PriceCase{1, 0, 4, 27.0, 0}, PriceCase{2, 1, 2, 90.0 * 0.95 * 1.152, 0}));

class HudTapBox : public HudFixture {};

TEST_F(HudTapBox, ALevelOfZeroSellsTheFirstPlaneAndThePriceIsWrittenOnTheBox) {
  UIGameManager& ui = BuildTheHud();
  Step();
  // Starts from level 2 so that the fall back to level 1 shows as a change of price.
  ui.InitDataBuy(2);
  EXPECT_EQ(ui.item_price_buy->text(), "$90");
  ui.InitDataBuy(0);
  EXPECT_EQ(ui.level_buying, 1);
  EXPECT_EQ(ui.item_price_buy->text(), "$30");
  EXPECT_EQ(ui.item_icon->art.name(), "plane_01");
}

TEST_F(HudTapBox, EachPurchaseRaisesThePriceBySavingOneMoreForTheLevel) {
  UIGameManager& ui = BuildTheHud();
  Step();
  ui.OnIncreaseNumberTimeBuy();
  ui.OnIncreaseNumberTimeBuy();
  EXPECT_EQ(ui.number_buy_times, 2);
  EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(1), 2);
  // The factor is a float: with a double 1.15 the expected value would be off by about 1.6e-6,
  // more than the tolerance. The price of 39.675 is written as $40.
  EXPECT_NEAR(ui.price, 30.0 * 1.15f * 1.15f, 1e-6);
  EXPECT_EQ(ui.item_price_buy->text(), "$40");
  // A later start prices from the saved count.
  ui.InitDataBuy(2);
  ui.InitDataBuy(1);
  EXPECT_NEAR(ui.price, 30.0 * std::pow(1.15f, 2.0f), 1e-4);
}

TEST_F(HudTapBox, WithoutABoardATapTakesNoCoins) {
  // Far above the price of 30, so a lack of coins cannot be why nothing is bought.
  PlayerData::Coins = 500.0;
  UIGameManager& ui = BuildTheHud();
  Step();
  ui.InteractBuyItems();
  EXPECT_EQ(PlayerData::Coins, 500.0);
  EXPECT_EQ(ui.number_buy_times, 0);
  EXPECT_TRUE(messages->shown.empty());
}

}  // namespace
}  // namespace hud_test
