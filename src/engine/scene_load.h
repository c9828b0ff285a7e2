#pragma once

#include <string>

namespace engine {

// A scene load in progress. Progress rises to 0.9 while the load waits for activation; once
// allowSceneActivation is set the engine switches scenes at the end of a frame and progress is 1.
struct SceneLoad {
  std::string sceneName;
  float progress = 0.0f;
  bool allowSceneActivation = true;
  bool isDone = false;
};

}  // namespace engine
