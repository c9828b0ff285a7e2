/*
 * Reads the web page settings once and gives the same store page and browser choice to StoreReview
 * and to the application controller.
 */
#include "services/platform_setup.h"

#include <string_view>

#include "engine/game_object.h"
#include "foundation/application_manager.h"
#include "foundation/scene_setup.h"
#include "services/store_review.h"
#include "ui/url_opener.h"
#include "ui/web_pages.h"

void SetUpPlatformServices(SceneSetup& scene) {
  const WebPages pages = WebPagesFrom(scene.settings(), scene.headless());
  scene.managers().AddComponent<StoreReview>(pages.store, pages.openInBrowser);
  if (ApplicationManager* application = ApplicationManager::Instance) {
    // The lambda owns its opener, so it does not depend on this function's locals after the
    // return.
    application->SetStorePage(pages.store, [opener = UrlOpener(pages.openInBrowser)](std::string_view url) {
      return ShowWebPage(opener, url);
    });
  }
}
