/*
 * Joins the setting groups of the run, the user folders, the display, the web pages, the backend,
 * the notifications and the ads into one catalog, built anew on each call.
 */
#include "app/game_settings.h"

#include "app/presentation.h"
#include "app/run_options.h"
#include "engine/user_folders.h"
#include "remote/notification_settings.h"
#include "reward/backend_settings.h"
#include "services/ad_settings.h"
#include "ui/web_pages.h"

namespace app {

engine::SettingCatalog GameSettings() {
  return engine::SettingCatalog({
      RunSettingGroup(),
      engine::UserFolderSettingGroup(),
      DisplaySettingGroup(),
      WebPageSettingGroup(),
      BackendSettingGroup(),
      NotificationSettingGroup(),
      AdSettingGroup(),
  });
}

}  // namespace app
