#include "services/platform_setup.h"

#include "engine/game_object.h"
#include "foundation/scene_setup.h"
#include "services/store_review.h"
#include "ui/web_pages.h"

void SetUpPlatformServices(SceneSetup& scene) {
  const WebPages pages = WebPagesFrom(scene.settings(), scene.headless());
  scene.managers().AddComponent<StoreReview>(pages.store, pages.openInBrowser);
}
