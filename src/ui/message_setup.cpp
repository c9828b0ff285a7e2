#include "ui/message_setup.h"

#include <string_view>

#include "engine/settings.h"
#include "foundation/application_manager.h"
#include "foundation/scene_setup.h"
#include "ui/ui_message_manager_builder.h"
#include "ui/url_opener.h"

void SetUpMessages(SceneSetup& scene) {
  const MessageOverlayOptions options =
      MessageOverlayOptionsFrom(scene.settings(), scene.settings().GetBool("headless", false));
  AddMessageOverlays(scene.engine(), options);
  if (ApplicationManager* application = ApplicationManager::Instance) {
    application->SetStorePage(options.store.url, [opener = UrlOpener(options.store.openInBrowser)](
                                                     std::string_view url) { return opener.Open(url); });
  }
}
