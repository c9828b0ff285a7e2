#pragma once

#include <array>
#include <cstddef>

// The panels the HUD's buttons open. Each panel lives in its own folder; its scene wiring hands the
// HUD an opener (UIGameManager::SetPanelOpener), and until it does the panel counts as not in the
// scene: its button shows that it is not available yet.
enum class HudPanel : int {
  Shop,           // the shop on its default page
  ItemShop,       // the plane page of the shop
  EquipmentShop,  // the equipment page of the shop
  SpeedUp,
  TradeCoca,
  DiamondsShop,
  WheelLucky,
  Settings,
  Mission,
  MoreCash,
  BoostShop,
  RewardProgram,  // the reward program's account panel
};

inline constexpr std::size_t HudPanelCount = static_cast<std::size_t>(HudPanel::RewardProgram) + 1;

// The player level a panel needs before it opens; 0 when it has no gate.
int HudPanelRequiredLevel(HudPanel panel);

inline constexpr std::size_t HudPanelIndex(HudPanel panel) { return static_cast<std::size_t>(panel); }

template <class T>
using PerHudPanel = std::array<T, HudPanelCount>;
