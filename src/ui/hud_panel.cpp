/*
 * Maps the three level-gated panels to their unlock levels in GameConfig and gives 0 for the
 * others.
 */
#include "ui/hud_panel.h"

#include "foundation/game_config.h"

int HudPanelRequiredLevel(HudPanel panel) {
  switch (panel) {
    case HudPanel::WheelLucky: return GameConfig::UnlockLuckyWheelLevel;
    case HudPanel::Mission: return GameConfig::UnlockMissionLevel;
    case HudPanel::BoostShop: return GameConfig::UnlockBoosterLevel;
    default: return 0;
  }
}
