/*
 * Builds the language picker and the settings dialog around one set of language icons, which the
 * scene keeps so that it outlives both.
 */
#include "ui/settings_setup.h"

#include "foundation/scene_setup.h"
#include "ui/language_icon.h"
#include "ui/setting_manager.h"
#include "ui/settings_builder.h"
#include "ui/ui_game_manager.h"
#include "ui/web_pages.h"

void SetUpSettings(SceneSetup& scene) {
  const LanguageIcon& icons = scene.Keep<LanguageIcon>([] { return LanguageIcon::Generated(); });
  BuildLanguagePicker(scene.engine(), icons);
  SettingManager& settings =
      BuildSettingsDialog(scene.engine(), scene.managers(), WebPagesFrom(scene.settings(), scene.headless()), icons);
  // Without a HUD the dialog is still built, but no button opens it.
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) {
    hud->SetPanelOpener(HudPanel::Settings, [&settings] { settings.EnableHud(); });
  }
}
