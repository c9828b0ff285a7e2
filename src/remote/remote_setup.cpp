/*
 * Adds the remote-settings and notification components to the scene's managers object. The backend
 * settings decide whether RemoteSettings receives a client factory or the reason there is none.
 * RemoteManager is given both RemoteSettings and UpdateMessage, so those two have to be added
 * before it.
 */
#include "remote/remote_setup.h"

#include <memory>
#include <string>

#include "engine/callable_functions.h"
#include "engine/game_object.h"
#include "foundation/scene_setup.h"
#include "remote/local_notification.h"
#include "remote/notification_service.h"
#include "remote/notification_settings.h"
#include "remote/remote_manager.h"
#include "remote/remote_settings.h"
#include "remote/update_message.h"
#include "reward/backend_settings.h"
#include "ui/web_pages.h"

namespace {

// The backend's client when its settings are complete; without them the game plays offline, as the
// reward program does, and the saved values hold.
RemoteSettings& AddRemoteSettings(engine::GameObject& managers, const BackendSettings& backend) {
  std::string problem = backend.Problem();
  if (!problem.empty()) return managers.AddComponent<RemoteSettings>(nullptr, std::move(problem));
  // The lambda copies backend because the reference is bound to a temporary in SetUpRemote that
  // ends with the calling statement.
  return managers.AddComponent<RemoteSettings>(
      [backend](engine::MainThreadQueue& answers) { return MakeBackendClient(backend, answers); });
}

}  // namespace

void SetUpRemote(SceneSetup& scene) {
  engine::GameObject& managers = scene.managers();
  // A refused URL throws here, before any component is added; an empty URL or an unusable pass
  // phrase only means offline play.
  RemoteSettings& settings = AddRemoteSettings(managers, ReadBackendSettings(scene.settings()));
  const WebPages pages = WebPagesFrom(scene.settings(), scene.headless());
  UpdateMessage& update = managers.AddComponent<UpdateMessage>(pages.store, pages.openInBrowser);
  managers.AddComponent<RemoteManager>(settings, &update);
  managers.AddComponent<LocalNotification>(NotificationServiceFor(scene.settings(), scene.headless()));
}
