#include "app/game_scene.h"

#include "board/board_setup.h"
#include "boosts/boosts_setup.h"
#include "coca/coca_setup.h"
#include "combat/combat_setup.h"
#include "combat/pools_setup.h"
#include "diamonds/diamond_setup.h"
#include "engine/camera.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "equipment/equipment_setup.h"
#include "foundation/application_setup.h"
#include "levelup/levelup_setup.h"
#include "missions/missions_setup.h"
#include "offline/offline_setup.h"
#include "remote/remote_setup.h"
#include "reward/reward_program_setup.h"
#include "services/ads_setup.h"
#include "services/platform_setup.h"
#include "shop/shop_setup.h"
#include "ui/dialog_setup.h"
#include "ui/hud_setup.h"
#include "ui/message_setup.h"
#include "ui/settings_setup.h"
#include "ui/tutorial_setup.h"
#include "wheel/wheel_setup.h"

namespace app {
namespace {

constexpr float FieldHalfHeight = 10.0f;

void AddFieldCamera(engine::Engine& engine) {
  engine::GameObject& view = engine::CreateObject(engine, "Main Camera");
  view.SetTag(engine::Camera::MainCameraTag);
  view.AddComponent<engine::Camera>().orthographicSize = FieldHalfHeight;
}

}  // namespace

GameScene::GameScene(engine::DataFiles data, engine::Settings settings, bool headless)
    : Data_(std::move(data)), Settings_(std::move(settings)), Headless_(headless) {}

GameScene::~GameScene() = default;

void GameScene::Build(engine::Engine& engine) {
  // The camera first: the camera shake takes it, and the HUD places its world counters through it,
  // when they are set up.
  AddFieldCamera(engine);
  // Every feature's managers sit on one object, made before any feature's objects, so that each
  // frame visits them first, in the order of the steps below.
  SceneSetup scene(engine, Data_, {.settings = &Settings_, .headless = Headless_}, Kept_,
                   engine::CreateObject(engine, "Managers"));
  // The buses, the per-frame hub, the application controller and the language first: every later
  // manager registers with them or reads them as it is built.
  SetUpApplication(scene, BoardTablesForApplication(scene));
  // The platform's services (the store review) and the queue the dialogs wait in, before any
  // feature that asks for them.
  SetUpPlatformServices(scene);
  SetUpDialogs(scene);
  // The ads next: the board's first planes already draw for an interstitial, and every paying
  // feature after it asks for videos.
  SetUpAds(scene);
  // The pools before anything takes from them. The board's planes and boxes and the shared effects
  // are pooled ahead of the combat's objects: objects are visited, and at equal sorting order drawn,
  // in the order they were made, so this order is part of what every frame looks like.
  SetUpPools(scene);
  // The combat before the board, so that each frame moves the enemies before the board handles the
  // finger.
  SetUpCombat(scene);
  SetUpBoard(scene);
  // The HUD over the board, then the dialogs over the HUD, each handing the HUD the opener of its
  // button (the boosts also their countdowns on it), then the guided first game, which points at
  // the HUD's buttons and into the panels.
  SetUpHud(scene);
  SetUpSettings(scene);
  SetUpBoosts(scene);
  SetUpDiamonds(scene);
  SetUpCoca(scene);
  SetUpEquipment(scene);
  SetUpShop(scene);
  SetUpLevelUp(scene);
  SetUpOffline(scene);
  SetUpMissions(scene);
  SetUpWheel(scene);
  SetUpRewardProgram(scene);
  SetUpTutorial(scene);
  // The message overlays above the HUD and every panel.
  SetUpMessages(scene);
  // The remote settings and the notifications, whose update message shows in those overlays.
  SetUpRemote(scene);
}

}  // namespace app
