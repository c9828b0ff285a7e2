// The shop as a player meets it: opened from the HUD's shop button, stepping through the levels,
// buying with each currency and upgrading a level whose plane is on the board.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/item_node_data.h"
#include "board/item_node_group_data.h"
#include "board/node_component.h"
#include "combat/earning_manager.h"
#include "combat/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "equipment/ui_equipment_view.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/equipment_enums.h"
#include "foundation/player_data.h"
#include "panels_scene.h"
#include "shop/equipment_group_data.h"
#include "shop/item_diamond_prices.h"
#include "shop/shop_manager.h"
#include "shop/ui_item_view.h"
#include "ui/dialog_frame.h"
#include "ui/hud_art.h"
#include "ui/ui_game_manager.h"
#include "ui/ui_message_manager.h"

namespace {

using panels_test::PanelsScene;
using CurrencyId = CurrencyEnums::CurrencyId;

// Fixture for the shop tests: it saves the progress, starts the game, sets the money and opens the
// shop from the HUD, so a test begins with the dialog open on its item row. The helpers go through
// the row's own next and previous steps and read the board back, so the tests see the results of
// real taps.
class ShopScene : public PanelsScene {
 protected:
  // Plane levels 1-5 reached, a level 3 plane earning behind the weapon row, and money to spend.
  void SetUp() override {
    engine::SqlitePreferences store = Store();
    // The progress goes into the store before Start, while the money is set on PlayerData after
    // it.
    store.SetInt("PlayerLevel", 3);
    store.SetInt("PlayerLevelUnlocked", 5);
    // The key ends in the column and then the row: this plane is the one a test below finds with
    // GetNodeInGrid(0, 1).
    store.SetInt("ItemStatic-0-1", 3);
    Start();
    PlayerData::Coins = 500000.0;
    PlayerData::Diamonds = 100;
    PlayerData::Coca = 5000.0;
    // The money was written straight into PlayerData, so the test posts the coin refresh itself.
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUICoins);
    Tap(*UIGameManager::Instance->panel_buttons[HudPanelIndex(HudPanel::ItemShop)].button);
    Seconds(DialogFrame::OpenSeconds);
  }
  ShopManager& shop() { return *ShopManager::Instance; }
  UIItemView& row() { return *shop().cat_shop_view; }
  // Steps one level at a time until the row shows the wanted one. The row stops at 1 and at 30, so
  // a level outside that range would loop for ever. If the level is already shown, nothing is
  // called and the row is not refreshed.
  void ShowLevel(int level) {
    while (row().level < level) row().InteractNextItems();
    while (row().level > level) row().InteractPreviousItems();
  }
  // Counts the slots that hold an unopened shop box. A slot may be empty, hence the null check
  // before the pool id, and planes such as the one from SetUp are not counted.
  int Boxes() {
    int boxes = 0;
    for (int x = 0; x < board().Column(); ++x) {
      for (int y = 0; y < board().Row(); ++y) {
        const NodeComponent* node = board().GetNodeInGrid(x, y);
        boxes += node != nullptr && node->GetPoolId() == PoolEnums::PoolId::BaseItemBox ? 1 : 0;
      }
    }
    return boxes;
  }
  std::string Message() { return engine::FindObjectOfType<UIMessageManager>(engine())->Parts().MessageText_->text(); }
};

TEST_F(ShopScene, TheTwoHighestUnlockedLevelsSellForDiamondsAndLockedLevelsShowNothing) {
  ASSERT_TRUE(shop().frame().IsOpen());
  EXPECT_TRUE(ShopManager::IsEnabledItemShop);
  struct Case {
    int level;
    bool diamonds;
    bool locked;
  };
  // The cases stand on both sides of each boundary: 3 and 4 between coins and diamonds, 5 and 6
  // between on sale and locked, with 30 as the last level.
  for (const Case& c : {Case{1, false, false}, Case{3, false, false}, Case{4, true, false}, Case{5, true, false},
                        Case{6, true, true}, Case{30, true, true}}) {
    SCOPED_TRACE(c.level);
    ShowLevel(c.level);
    EXPECT_EQ(row().is_unlock, !c.locked);
    EXPECT_EQ(row().is_use_diamond, c.diamonds);
    // A locked level still has is_use_diamond set, as the cases for 6 and 30 expect, but its icon
    // is the coin. The icon therefore depends on both flags.
    EXPECT_EQ(row().currency_icon->art.name(), c.diamonds && !c.locked ? hud_art::Diamond : hud_art::Coin);
    if (c.locked) {
      EXPECT_EQ(row().label_price_buy->text(), UIItemView::Unknown);
      EXPECT_EQ(row().label_item_name->text(), UIItemView::Unknown);
      EXPECT_TRUE(row().interact_buy_items->greyed);
      EXPECT_TRUE(row().interact_upgrade_items->greyed);
    } else if (c.diamonds) {
      EXPECT_EQ(row().label_price_buy->text(), std::to_string(GameData::Instance->ItemDiamondPrices->GetPrice(c.level)));
    }
    // The position is shown for locked levels too, for example "6/30".
    EXPECT_EQ(row().label_total_items->text(), std::to_string(c.level) + "/30");
  }
  // The loop ended on level 30, so this step is tried at the upper end.
  row().InteractNextItems();
  EXPECT_EQ(row().level, 30) << "next at level 30 stays";
  ShowLevel(1);
  row().InteractPreviousItems();
  EXPECT_EQ(row().level, 1) << "previous at level 1 stays";
}

TEST_F(ShopScene, BuyingWithEachCurrencyDropsABoxAndRaisesTheLevelsPrice) {
  ShowLevel(1);
  // Read before the tap, because the purchase raises the row's price at once.
  const double cash = row().price;
  EXPECT_EQ(cash, 30.0);
  Tap(*row().interact_buy_items);
  EXPECT_EQ(PlayerData::Coins, 500000.0 - cash);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(1), 1);
  // The growth factor is a single-precision value widened to double. Writing 1.15 as a double
  // would differ by about 2e-8, too much for this comparison. The second box costs about 34.5.
  EXPECT_DOUBLE_EQ(row().price, 30.0 * static_cast<double>(1.15f));

  // Level 5 is the highest unlocked, so the row sells it for diamonds without the currency being
  // set by hand.
  ShowLevel(5);
  Tap(*row().interact_buy_items);
  EXPECT_EQ(PlayerData::Diamonds, 100 - GameData::Instance->ItemDiamondPrices->GetPrice(5));
  EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(5), 1) << "a diamond sale counts too";
  EXPECT_EQ(Boxes(), 2);

  // Coca and video sales are not reached by stepping through the levels here, so the test sets the
  // currency and the level on the row and then refreshes it.
  row().InitParameters(CurrencyId::Coca, 2).RefreshEnabled();
  const double coca = row().price;
  Tap(*row().interact_buy_items);
  EXPECT_DOUBLE_EQ(PlayerData::Coca, 5000.0 - coca);
  EXPECT_EQ(Boxes(), 3);

  row().InitParameters(CurrencyId::Ads, 2).RefreshEnabled();
  Tap(*row().interact_buy_items);
  EXPECT_EQ(Boxes(), 3) << "nothing before the video is watched";
  WatchVideo();
  EXPECT_EQ(Boxes(), 4);
  // One purchase with Coca and one for the video: both currencies feed the same counter of level
  // 2.
  EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(2), 2);

  // Closing hands the HUD's quick buy the level last bought with the row's currency.
  row().InitParameters(CurrencyId::Cash, 1).RefreshEnabled();
  Tap(shop().frame().closeButton());
  EXPECT_FALSE(shop().frame().IsOpen());
  EXPECT_EQ(UIGameManager::Instance->level_buying, 5);
}

// Both refusals are checked by their message and by what stays unchanged: no box in the first
// case, the same coins in the second.
TEST_F(ShopScene, AFullBoardOrTooFewCoinsChargeNothingAndSayWhy) {
  ShowLevel(1);
  PlayerData::Coins = 10.0;
  Tap(*row().interact_buy_items);
  EXPECT_EQ(Message(), ApplicationLanguage::Text_description_not_enough_cash);
  EXPECT_EQ(Boxes(), 0);
  // Fills each free slot with a box. The coins have to outlast the growing price, since a refused
  // purchase would leave the slot free and the loop running.
  PlayerData::Coins = 500000.0;
  while (board().IsFreeIndexGrid()) Tap(*row().interact_buy_items);
  // Taken after the board is full, so that the comparison covers the refused tap alone.
  const double coins = PlayerData::Coins;
  Tap(*row().interact_buy_items);
  EXPECT_EQ(Message(), ApplicationLanguage::Text_description_no_more_park);
  EXPECT_EQ(PlayerData::Coins, coins);
}

TEST_F(ShopScene, AnUpgradeRaisesTheEarningsAndDamageOfThePlanesOfThatLevel) {
  ShowLevel(3);
  // The upgrade changes profit, damage, price and label together, so the old values are kept
  // before the tap.
  const double profit = EarningManager::Instance->ProfitPerSec();
  const double damage = row().damage_bullets;
  const double price = row().price_upgrade;
  ASSERT_EQ(row().price_upgrade_unit, 1) << "level 3's upgrade costs thousands";
  const std::string damageText = row().label_damage_items->text();
  Tap(*row().interact_upgrade_items);
  // The price is in thousands, as the unit of 1 asserted above says, while the coins are plain
  // here.
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 500000.0 - price * 1000.0);
  EXPECT_EQ(PlayerData::GetNumberUpgradeItemProfitCoefficient(3), 1);
  EXPECT_EQ(board().GetNodeInGrid(0, 1)->GetLevelUpgrade(), 1) << "the plane on the board";
  const ItemNodeData& three = *GameData::Instance->ItemDataGroup->GetDataItemWithLevel(3);
  // The total can be compared as a ratio because the level 3 plane is what earns: one upgrade
  // multiplies its profit by the table's coefficient.
  EXPECT_NEAR(EarningManager::Instance->ProfitPerSec() / profit, static_cast<double>(three.ProfitPerUpgradeCoefficient),
              1e-6);
  EXPECT_NEAR(row().damage_bullets / damage, 1.1, 1e-6);
  EXPECT_NE(row().label_damage_items->text(), damageText);
  EXPECT_DOUBLE_EQ(row().price_upgrade, price * static_cast<double>(three.PriceUpgradeCoefficient));
}

// The buy price of a level: its base, less the buy discount, grown by its coefficient for each
// purchase made (in the shop or with the HUD's quick buy).
TEST_F(ShopScene, PricesGrowWithEachPurchaseLessTheEquipmentDiscount) {
  const float coefficient = GameData::Instance->ItemDataGroup->GetDataItemWithLevel(2)->PricesCoefficient;
  const float upgradeValue = GameData::Instance->EquipmentData->GetData(EquipmentEnums::AbilityId::DiscountBuy)->UpgradeValue;
  struct Case {
    int bought;
    int discountLevel;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{5, 0}, Case{3, 2}}) {
    SCOPED_TRACE(c.bought);
    // The purchase count and the discount level are saved directly, which sets up a case such as
    // five purchases without making them.
    PlayerData::SaveItemProfitCoefficient(2, c.bought);
    PlayerData::SaveEquipmentUpgrade(EquipmentEnums::AbilityId::DiscountBuy, c.discountLevel);
    // From the second case on the row already shows level 2, and ShowLevel(2) alone would do
    // nothing. Going by way of level 1 makes the row work out its price again from the values just
    // saved.
    ShowLevel(1);
    ShowLevel(2);
    // Worked out in single precision before widening. Discount level 2 at 1 % a level gives 0.02,
    // so the base of 90 becomes 88.2 before the growth for three purchases.
    const double discount = static_cast<double>(upgradeValue * static_cast<float>(c.discountLevel) / 100.0f);
    EXPECT_NEAR(row().price, (90.0 - 90.0 * discount) * std::pow(static_cast<double>(coefficient), c.bought), 1e-9);
    EXPECT_EQ(row().banner_discount_buy->gameObject().activeSelf(), c.discountLevel > 0);
  }
  ASSERT_EQ(upgradeValue, 1.0f) << "the shipped table: 1 % a level";
  // The last case left discount level 2 in place, which is what the label shows.
  EXPECT_EQ(row().label_buy_discount->text(), "-2.00%");
}

// The same dialog serves both HUD buttons, so the shop opened in SetUp is closed first and opened
// again from the equipment button. The second half follows the notice flags: armed on closing,
// cleared when the badges light.
TEST_F(ShopScene, TheUpgradeButtonShowsARowPerAbilityAndBothBadgesLightOnceAnUpgradeIsAffordable) {
  Tap(shop().frame().closeButton());
  Tap(*UIGameManager::Instance->panel_buttons[HudPanelIndex(HudPanel::EquipmentShop)].button);
  Seconds(DialogFrame::OpenSeconds);
  ASSERT_TRUE(shop().frame().IsOpen());
  EXPECT_TRUE(ShopManager::IsEnableEquipmentShop);
  EXPECT_FALSE(shop().item_transform->gameObject().activeSelf());
  // One row for each entry of the equipment table.
  EXPECT_EQ(static_cast<int>(shop().equipment_view_list.size()), GameData::Instance->EquipmentData->GetSize());
  for (const UIEquipmentView* ability : shop().equipment_view_list) {
    EXPECT_FALSE(ability->description_equipment->text().empty())
        << EquipmentEnums::GetKey(ability->equipment_id) << ": a row on sale says what it gives";
  }

  // Closed with too few coins for any upgrade, both badges are armed; coins that reach the prices
  // remembered then light them, once.
  PlayerData::Coins = 0.0;
  Tap(shop().frame().closeButton());
  EXPECT_TRUE(shop().is_enabled_notice);
  EXPECT_TRUE(row().is_enabled_notice);
  UIGameManager& hud = *UIGameManager::Instance;
  EXPECT_FALSE(hud.transform_notice_shop->gameObject().activeSelf());
  PlayerData::Coins = 900000.0;
  ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUICoins);
  EXPECT_TRUE(hud.transform_notice_shop->gameObject().activeSelf());
  EXPECT_TRUE(hud.transform_notice_equipments->gameObject().activeSelf());
  EXPECT_FALSE(shop().is_enabled_notice);
  EXPECT_FALSE(row().is_enabled_notice);
}

}  // namespace
