#include "simulate/shop_errands.h"

#include <cmath>
#include <map>
#include <memory>

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "equipment/ui_equipment_view.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "shop/shop_manager.h"
#include "shop/ui_item_view.h"
#include "simulate/amount.h"
#include "simulate/board_hand.h"
#include "simulate/errand_steps.h"
#include "ui/dialog_frame.h"
#include "ui/ui_game_manager.h"

namespace {

using Outcome = Errand::Outcome;

constexpr int PagesCompared = 5;         // the highest coin levels the player reads
constexpr int MostBuysPerVisit = 12;     // a purchase the game ignores ends the visit after this many
constexpr int MostUpgradesPerVisit = 30;
constexpr double UpgradeShareOfCoins = 0.25;  // an upgrade costs at most this much of the coins held
constexpr float ScrollStep = 200.0f;     // logical pixels a drag moves the equipment list
constexpr float RowMargin = 30.0f;       // a button centre this far inside the list's edge can be tapped

double Coins() { return AsNumber(PlayerData::Coins, PlayerData::CoinUnit); }

bool Always() { return true; }

// The highest level the shop sells for coins (the two highest unlocked sell for diamonds).
int TopCoinLevel() { return PlayerData::LastLevelUnlocked - 2; }

// What the player reads on the plane pages and has bought on this visit.
struct PlaneShopping {
  std::map<int, double> prices;  // coins, per level read
  int toRead = 0;                // the next level to read; below lowest: all read
  int lowest = 1;
  int bought = 0;
};

// Taps the page step towards level; false when the page shows it.
bool StepTowards(const ShopManager& shop, BoardHand& hand, int level) {
  const int shown = shop.cat_shop_view->level;
  if (shown == level) return false;
  engine::Transform* step = errand_steps::FindInTree(*shop.item_transform, shown < level ? "Next" : "Previous");
  if (step != nullptr) hand.TapScreen(step->position());
  return true;
}

// The level of best value among those read that the coins pay for, or 0.
int BestValue(const PlaneShopping& shopping) {
  int best = 0;
  double bestValue = 0.0;
  for (const auto& [level, price] : shopping.prices) {
    if (price > Coins() || price <= 0.0) continue;
    const double value = std::ldexp(1.0, level - 1) / price;
    if (value > bestValue) {
      bestValue = value;
      best = level;
    }
  }
  return best;
}

Outcome ShopPlanes(const ShopManager& shop, PlaneShopping& shopping, int& bought, BoardHand& hand) {
  const UIItemView& view = *shop.cat_shop_view;
  if (view.is_can_buy && !view.is_use_diamond && shopping.prices.contains(view.level)) {
    shopping.prices[view.level] = AsNumber(view.price, view.price_unit);  // a purchase raised it
  }
  if (shopping.toRead >= shopping.lowest) {
    if (StepTowards(shop, hand, shopping.toRead)) return Outcome::Again;
    if (view.is_can_buy && !view.is_use_diamond) shopping.prices[view.level] = AsNumber(view.price, view.price_unit);
    --shopping.toRead;
    return Outcome::Again;
  }
  const int best = BestValue(shopping);
  if (best == 0 || shopping.bought >= MostBuysPerVisit || !GameManager::Instance->IsFreeIndexGrid()) {
    return Outcome::Next;
  }
  if (StepTowards(shop, hand, best)) return Outcome::Again;
  hand.TapScreen(view.interact_buy_items->transform().position());
  ++shopping.bought;
  ++bought;
  return Outcome::Again;
}

// The cheapest coin upgrade that takes at most UpgradeShareOfCoins of the coins, or nullptr: the
// rest is kept for planes.
UIEquipmentView* CheapestUpgrade(const ShopManager& shop) {
  UIEquipmentView* cheapest = nullptr;
  double lowest = 0.0;
  for (UIEquipmentView* row : shop.equipment_view_list) {
    if (row->currency_id != CurrencyEnums::CurrencyId::Cash || !row->CanUpgrade()) continue;
    const double price = AsNumber(row->price_real_upgrade, row->price_unit_real_upgrade);
    if (price > UpgradeShareOfCoins * Coins()) continue;
    if (cheapest == nullptr || price < lowest) {
      cheapest = row;
      lowest = price;
    }
  }
  return cheapest;
}

Outcome ShopEquipment(const ShopManager& shop, int& visitUpgrades, int& upgrades, BoardHand& hand) {
  UIEquipmentView* row = CheapestUpgrade(shop);
  if (row == nullptr || visitUpgrades >= MostUpgradesPerVisit) return Outcome::Next;
  const engine::Transform& list = *shop.grid_upgrade->parent();
  const auto* scroll = list.gameObject().GetComponent<engine::ScrollView>();
  const engine::Vec2 centre = list.position();
  const engine::Vec2 button = row->interact_upgrade->transform().position();
  const float reach = scroll != nullptr ? scroll->size.y / 2 - RowMargin : 0.0f;
  if (std::fabs(button.y - centre.y) > reach) {
    const float by = button.y > centre.y ? -ScrollStep : ScrollStep;
    hand.DragScreen(centre, centre + engine::Vec2{0, by});
    return Outcome::Again;
  }
  hand.TapScreen(button);
  ++visitUpgrades;
  ++upgrades;
  return Outcome::Again;
}

}  // namespace

std::optional<Errand> BuyBestValuePlanes(int& bought) {
  const ShopManager* shop = ShopManager::Instance;
  const UIGameManager* hud = UIGameManager::Instance;
  const GameManager* board = GameManager::Instance;
  if (shop == nullptr || hud == nullptr || board == nullptr || !errand_steps::PanelUsable(HudPanel::ItemShop)) {
    return std::nullopt;
  }
  if (TopCoinLevel() < 1 || !board->IsFreeIndexGrid() || Coins() < AsNumber(hud->price, hud->price_unit)) {
    return std::nullopt;
  }
  auto shopping = std::make_shared<PlaneShopping>();
  shopping->toRead = TopCoinLevel();
  shopping->lowest = std::max(1, TopCoinLevel() - PagesCompared + 1);
  Errand errand("plane shop");
  errand_steps::OpenFromHud(errand, HudPanel::ItemShop, shop->frame());
  errand.Then(Always, [shop, shopping, &bought](BoardHand& hand) { return ShopPlanes(*shop, *shopping, bought, hand); });
  errand_steps::CloseWithBack(errand, shop->frame());
  return errand;
}

std::optional<Errand> UpgradeEquipment(int& upgrades) {
  const ShopManager* shop = ShopManager::Instance;
  if (shop == nullptr || !errand_steps::PanelUsable(HudPanel::EquipmentShop) || CheapestUpgrade(*shop) == nullptr) {
    return std::nullopt;
  }
  Errand errand("equipment");
  errand_steps::OpenFromHud(errand, HudPanel::EquipmentShop, shop->frame());
  errand.Wait([] { return ShopManager::IsEnableEquipmentShop; });
  errand.Then(Always, [shop, visitUpgrades = 0, &upgrades](BoardHand& hand) mutable {
    return ShopEquipment(*shop, visitUpgrades, upgrades, hand);
  });
  errand_steps::CloseWithBack(errand, shop->frame());
  return errand;
}
