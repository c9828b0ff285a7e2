/*
 * Gives callers one way to change scenes, whether or not a loader exists. Each ExecuteLoading
 * overload fills the arguments it lacks with empty values and hands over to Load. Load then either
 * passes the callbacks and message to the loader or runs the callbacks around a direct load, where
 * the message is dropped.
 */
#include "foundation/loading_manager_extension.h"

#include <string>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "foundation/loading_manager.h"

namespace {

LoadingManager* Load(std::string_view sceneName, std::string_view message, std::function<void()> onStart,
                     std::function<void()> onEnd) {
  LoadingManager* loader = LoadingManager::InstanceAwake();
  if (loader == nullptr) {
    if (onStart) onStart();
    engine::LoadScene(engine::LiveEngine(), std::string(sceneName));
    // Runs while the old scene is still in place, whereas the loader calls onEnd after its
    // fade-out.
    if (onEnd) onEnd();
    return nullptr;
  }
  // Overwrites both stored callbacks, even with empty ones, so none left from an earlier load can
  // run with this one.
  loader->RegisterEvent(std::move(onStart), std::move(onEnd));
  loader->Execute(sceneName, true, true, message);
  return loader;
}

}  // namespace

LoadingManager* LoadingManagerExtension::ExecuteLoading(const engine::Component* /*mono*/,
                                                        SceneEnums::SceneID sceneID) {
  return Load(SceneEnums::GetSceneString(sceneID), {}, nullptr, nullptr);
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const engine::Component* /*mono*/, SceneEnums::SceneID sceneID,
                                                        std::function<void()> onEnd) {
  return Load(SceneEnums::GetSceneString(sceneID), {}, nullptr, std::move(onEnd));
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const engine::Component* /*mono*/, std::string_view sceneName) {
  return Load(sceneName, {}, nullptr, nullptr);
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const engine::Component* /*mono*/, std::string_view sceneName,
                                                        std::string_view message) {
  return Load(sceneName, message, nullptr, nullptr);
}

// A lone callback runs at the start here, but at the end in the SceneID overload.
LoadingManager* LoadingManagerExtension::ExecuteLoading(const engine::Component* /*mono*/, std::string_view sceneName,
                                                        std::function<void()> onStart) {
  return Load(sceneName, {}, std::move(onStart), nullptr);
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const engine::Component* /*mono*/, std::string_view sceneName,
                                                        std::function<void()> onStart, std::function<void()> onEnd) {
  return Load(sceneName, {}, std::move(onStart), std::move(onEnd));
}
