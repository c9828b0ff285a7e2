/*
 * Ties each scene name to the function that builds it, and passes one art cache through the art
 * registration of the game's parts. The game scene differs from the other two in carrying state:
 * its data, settings and mode.
 */
#include "app/scenes.h"

#include <memory>
#include <string>

#include "app/game_scene.h"
#include "board/board_art.h"
#include "boosts/boosts_art.h"
#include "coca/coca_art.h"
#include "combat/combat_art.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "equipment/equipment_art.h"
#include "missions/mission_art.h"
#include "services/house_ad_art.h"
#include "ui/dialog_art.h"
#include "ui/hud_art.h"
#include "ui/loading_screen.h"
#include "ui/language_art.h"
#include "ui/setting_art.h"
#include "ui/tutorial_art.h"
#include "ui/ui_message_manager_art.h"
#include "wheel/wheel_art.h"

namespace app {

void RegisterScenes(engine::Engine& engine, engine::DataFiles data, const engine::Settings& settings, bool headless) {
  engine::RegisterScene(engine, std::string(kShowcaseScene), BuildShowcase);
  engine::RegisterScene(engine, std::string(kLoadingScene), BuildLoadingScene);
  // The lambda holds a share of the GameScene, which therefore outlives this call. Building the
  // scene again uses the same object.
  auto game = std::make_shared<GameScene>(std::move(data), settings, headless);
  engine::RegisterScene(engine, std::string(kGameScene), [game](engine::Engine& e) { game->Build(e); });
}

// Both play functions call this before they make a session, so the art is known by the time load
// work prepares textures.
void RegisterSceneArt(engine::ArtCache& art) {
  RegisterShowcaseArt(art);
  RegisterLoadingArt(art);
  RegisterBoardArt(art);
  RegisterCombatArt(art);
  RegisterHudArt(art);
  RegisterDialogArt(art);
  RegisterSettingArt(art);
  RegisterLanguageArt(art);
  RegisterCocaArt(art);
  RegisterEquipmentArt(art);
  RegisterMissionArt(art);
  RegisterWheelArt(art);
  RegisterTutorialArt(art);
  RegisterMessageArt(art);
  RegisterHouseAdArt(art);
  RegisterBoostsArt(art);
}

}  // namespace app
