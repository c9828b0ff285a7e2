/*
 * Creates the reward account once, then builds a panel on each call and ties it to the HUD. The
 * account must come before the panel, which subscribes to it when it awakes.
 */
#include "reward/reward_program_setup.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "foundation/scene_setup.h"
#include "reward/notification_banner.h"
#include "reward/panels/reward_panel_builder.h"
#include "reward/robux_converter_manager.h"
#include "reward/robux_manager.h"
#include "ui/ui_game_manager.h"
#include "ui/url_opener.h"
#include "ui/web_pages.h"

void SetUpRewardProgram(SceneSetup& scene) {
  engine::Engine& engine = scene.engine();
  const UrlOpener opener(WebPagesFrom(scene.settings(), scene.headless()).openInBrowser);
  // The account stands for the whole group: when it exists, the converter and the banner are not
  // built again.
  if (RobuxManager::Instance == nullptr) {
    engine::GameObject& program = engine::CreateObject(engine, "Reward Program");
    program.AddComponent<RobuxManager>().SetPersistent(true);
    program.AddComponent<RobuxConverterManager>(opener).SetPersistent(true);
    BuildNotificationBanner(engine);
  }
  BuildRewardPanel(engine, opener);
  UIGameManager* hud = UIGameManager::InstanceAwake();
  if (hud == nullptr) return;
  hud->SetPanelOpener(HudPanel::RewardProgram, [] {
    // The account is looked up at the press, not captured when the opener is set.
    if (RobuxManager* account = RobuxManager::Instance) account->ShowMainPanel();
  });
  if (engine::Button* entry = hud->panel_buttons[HudPanelIndex(HudPanel::RewardProgram)].button) {
    // Hands over this HUD's button, which is shown at once if the login has already succeeded.
    RobuxManager::Instance->SetMainButton(entry->gameObject().ref());
  }
}
