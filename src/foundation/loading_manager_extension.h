#pragma once

#include <functional>
#include <string_view>

#include "foundation/scene_enums.h"

namespace engine {
class Component;
}
class LoadingManager;

// Scene loads from any scene object. mono is the caller, which the loader does not use. With a
// LoadingManager in the scene the load runs behind its overlay (faded, splash on) and the loader is
// returned; without one the scene is loaded at once (it replaces the current one at the end of the
// frame), onStart runs before that call and onEnd right after it, and nullptr is returned.
struct LoadingManagerExtension {
  static LoadingManager* ExecuteLoading(const engine::Component* mono, SceneEnums::SceneID sceneID);
  static LoadingManager* ExecuteLoading(const engine::Component* mono, SceneEnums::SceneID sceneID,
                                        std::function<void()> onEnd);
  static LoadingManager* ExecuteLoading(const engine::Component* mono, std::string_view sceneName);
  // message: the overlay's text line.
  static LoadingManager* ExecuteLoading(const engine::Component* mono, std::string_view sceneName,
                                        std::string_view message);
  static LoadingManager* ExecuteLoading(const engine::Component* mono, std::string_view sceneName,
                                        std::function<void()> onStart);
  static LoadingManager* ExecuteLoading(const engine::Component* mono, std::string_view sceneName,
                                        std::function<void()> onStart, std::function<void()> onEnd);
};
