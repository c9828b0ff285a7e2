#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class ShopManager;
struct ItemViewTables;

// Builds the shop, hidden, in its dialog frame: the two tabs, the plane panel with its level
// stepper, picture, gauges, prices and discount banners, and the equipment panel with the place its
// rows go (ShopManager::grid_upgrade). Its manager goes on managers. The art comes from
// RegisterDialogArt, RegisterHudArt, RegisterSettingArt and the board's plane art.
ShopManager& BuildShop(engine::Engine& engine, engine::GameObject& managers, const ItemViewTables& tables);
