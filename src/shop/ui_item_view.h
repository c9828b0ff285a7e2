#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/payload.h"
#include "engine/subscription.h"
#include "engine/vec2.h"
#include "foundation/currency_enums.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine
class BulletDataGroup;
class CurrencyImage;
class ItemDiamondPrices;
class ItemNodeGroupData;
class ItemNodeImage;
class ItemShopDetail;

// The tables the item row reads; shared read-only assets that outlive it.
struct ItemViewTables {
  const ItemNodeGroupData* ItemNodes = nullptr;
  const ItemNodeImage* ItemImages = nullptr;
  const ::ItemShopDetail* ItemShopDetail = nullptr;
  const ::ItemDiamondPrices* ItemDiamondPrices = nullptr;
  const BulletDataGroup* Bullets = nullptr;
  const ::CurrencyImage* CurrencyImages = nullptr;
};

// The shop's item panel: one plane level at a time (1 ... 30, stepped with next and previous), its
// gauges, earnings and damage, its buy price and its upgrade price. Buying drops a shop box with the
// plane in a free slot; upgrading raises the earnings and damage of every plane of the level. Prices
// grow with the purchases and upgrades made at the level, less the two equipment discounts; the two
// highest unlocked levels sell for diamonds only, and locked levels show "????".
//
// The shop badge: armed when the shop is created and each time it closes, it lights the HUD's shop
// marker once the coins reach the upgrade price remembered then.
class UIItemView final : public engine::Component {
 public:
  static constexpr const char* Unknown = "????";
  static constexpr float TalkChance = 0.3f;    // an upgrade makes the plane talk this often
  static constexpr float NoticeChance = 0.5f;  // an affordable upgrade still arms the badge this often

  explicit UIItemView(ItemViewTables tables) : Tables_(tables) {}

  // Scene data.
  engine::Text* label_shop = nullptr;
  engine::Text* label_upgrade = nullptr;
  engine::Text* label_buy = nullptr;
  engine::Text* label_speed = nullptr;
  engine::Text* label_earning = nullptr;
  engine::Text* label_damage = nullptr;
  engine::Button* interact_upgrade_items = nullptr;
  engine::Button* interact_buy_items = nullptr;
  engine::Image* currency_icon = nullptr;
  engine::Image* earning_process = nullptr;
  engine::Image* speed_process = nullptr;
  engine::Image* damage_process = nullptr;
  engine::Text* label_item_name = nullptr;
  engine::Text* item_level = nullptr;
  engine::Text* label_earning_items = nullptr;
  engine::Text* label_buy_discount = nullptr;
  engine::Text* label_upgrade_discount = nullptr;
  engine::Text* label_upgrade_level = nullptr;
  engine::Text* label_damage_items = nullptr;
  engine::Text* label_price_buy = nullptr;
  engine::Text* label_price_upgrade = nullptr;
  engine::Transform* banner_discount_buy = nullptr;
  engine::Transform* banner_discount_upgrade = nullptr;
  engine::Text* label_total_items = nullptr;
  engine::Image* sprite_renderer = nullptr;

  // State (amounts are a mantissa and a unit).
  CurrencyEnums::CurrencyId currency_id = CurrencyEnums::CurrencyId::Cash;
  double price = 0.0;
  int price_unit = 0;
  double price_upgrade = 0.0;
  int price_upgrade_unit = 0;
  double price_earning = 0.0;
  int price_earning_unit = 0;
  double price_data = 0.0;
  int price_unit_data = 0;
  double price_upgrade_data = 0.0;
  int price_unit_upgrade_data = 0;
  float profit_per_sec = 0.0f;
  int profit_per_sec_unit = 0;
  float profit_per_upgrade_coefficient = 1.0f;
  float price_buy_coefficient = 1.0f;
  float price_upgrade_coefficient = 1.0f;
  double discount_prices = 0.0;          // fraction off the buy price
  double discount_upgrade_prices = 0.0;  // fraction off the upgrade price
  float earning_value_percents = 0.0f;
  float speed_value_percents = 0.0f;
  float damage_value_percents = 0.0f;
  double last_price_notice = 0.0;
  int last_price_unit_notice = 0;
  double damage_bullets = 0.0;
  int damage_bullets_unit = 0;
  double damage_bullet_per_hit = 0.0;
  int damage_bullet_per_hit_unit = 0;
  float damage_bullet_coefficient = 1.0f;
  int level = 1;
  std::string item_name;
  bool is_unlock = false;
  bool is_can_buy = false;
  bool is_use_diamond = false;
  int price_diamonds = 0;  // -1: the level has no diamond price
  int buy_from_level = 0;
  int number_buy_times = 0;
  int number_upgrade_times = 0;
  int total_items = 30;
  bool is_enabled = false;         // the item panel is open
  bool is_enabled_notice = false;  // the shop badge is armed
  int last_level_buying = 0;       // last level bought with the row's currency this run; 0: none

  // Loads everything about level, to be bought in currency id.
  UIItemView& InitParameters(CurrencyEnums::CurrencyId id, int new_level);
  // Shows picture and the level's name.
  UIItemView& SetId(std::string_view picture);

  void RefreshData();
  void RefreshPriceBuy();
  void RefreshPriceUpgrade();
  void RefreshEarning();
  void RefreshDamage();
  // Reloads the level and works out what is offered how, then draws it.
  void RefreshEnabled();
  void RefreshUI(bool unlock, bool can_buy, bool use_diamond);
  // Which buttons look usable with the balances as they are.
  void RefreshInteract();
  void RefreshLanguage();
  // Arms the shop badge on the upgrade price as it stands.
  void RefreshNotice();
  void SetState(bool state);

  void InteractBuyItems();
  void InteractUpgradeItems();
  void InteractNextItems();
  void InteractPreviousItems();
  // The close button: closes the shop and hands the HUD's quick buy the level last bought.
  void InteractClose();

  void OnBuyCompleted();
  void OnUpgradeCompleted();
  void OnIncreaseNumberTimeBuy();
  void OnIncreaseNumberTimeUpgrade();
  void RegisterRefreshUi();
  void UnRegisterRefreshUi();
  void OnRefreshUiCoins(const engine::Payload& payload);

  // World position of the upgrade price (the tutorial points at it).
  engine::Vec2 GetPositionUpgradeDiamonds() const;

 private:
  void Step(int new_level);
  void ShowCurrencyIcon(CurrencyEnums::CurrencyId id);
  // The buy (or upgrade) button looks usable; a greyed one still answers a tap with why not.
  static void SetUsable(engine::Button* button, bool usable);
  void PostBalance(CurrencyEnums::CurrencyId id);

  ItemViewTables Tables_;
  engine::Subscription CoinsListener_;
};
