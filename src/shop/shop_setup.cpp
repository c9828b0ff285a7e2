/*
 * Connects the shop to the scene: it publishes the shop's tables, builds the dialog and tells the
 * HUD and the tutorial how to open or locate it. GameData and the HUD are used only if they exist
 * at that moment, so they have to be set up before this runs.
 */
#include "shop/shop_setup.h"

#include "board/game_tables.h"
#include "combat/combat_tables.h"
#include "combat/game_data.h"
#include "foundation/scene_setup.h"
#include "shop/shop_builder.h"
#include "shop/shop_manager.h"
#include "shop/shop_tables.h"
#include "shop/ui_item_view.h"
#include "ui/dialog_frame.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_game_manager.h"

void SetUpShop(SceneSetup& scene) {
  const ShopTables& shop = scene.Tables<ShopTables>();
  const GameTables& board = scene.Tables<GameTables>();
  const CombatTables& combat = scene.Tables<CombatTables>();
  if (GameData* data = GameData::InstanceAwake()) {
    // GameData gets addresses into the scene's ShopTables, so those tables must outlive its use of
    // them.
    data->ItemShopDetail = &shop.ItemShopDetail;
    data->ItemDiamondPrices = &shop.ItemDiamondPrices;
  }
  ShopManager& manager = BuildShop(scene.engine(), scene.managers(),
                                   {.ItemNodes = &board.ItemNodes,
                                    .ItemImages = &board.ItemImages,
                                    .ItemShopDetail = &shop.ItemShopDetail,
                                    .ItemDiamondPrices = &shop.ItemDiamondPrices,
                                    .Bullets = &combat.Bullets,
                                    .CurrencyImages = &board.CurrencyImages});
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) {
    // The openers hold a reference to the manager and must not run after it is destroyed. Shop and
    // ItemShop both lead to the plane panel.
    hud->SetPanelOpener(HudPanel::Shop, [&manager] { manager.EnableItemShop(); });
    hud->SetPanelOpener(HudPanel::ItemShop, [&manager] { manager.EnableItemShop(); });
    hud->SetPanelOpener(HudPanel::EquipmentShop, [&manager] { manager.EnableEquipmentShop(); });
  }
  // The guided first game's upgrade step presses the plane panel's upgrade price, then its close button.
  TutorialManager::ItemShop = {
      .IsOpen = [] { return ShopManager::Instance != nullptr && ShopManager::IsEnabledItemShop; },
      .PositionOfButton = [] {
        // Looks the shop up on every call instead of capturing manager, because these callbacks
        // sit in a static that a destroyed shop does not clear. Without a shop the answer is a
        // zero position.
        const ShopManager* shown = ShopManager::Instance;
        return shown != nullptr ? shown->GetPositionUpgradeItems() : engine::Vec2{};
      },
      .PositionOfClose = [] {
        const ShopManager* shown = ShopManager::Instance;
        return shown != nullptr ? shown->frame().PositionOfClose() : engine::Vec2{};
      }};
}
