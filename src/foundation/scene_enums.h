#pragma once

#include "foundation/enum_keys.h"

// The game's scenes and the names they are loaded by.
struct SceneEnums {
  enum class SceneID : int { SceneEmpty = 0, SceneDev = 1, SceneInit = 2, SceneLoading = 3 };

  static constexpr std::array<std::string_view, 4> SceneString = {"Scene-Empty", "Scene-Dev", "Scene-Init",
                                                                   "Scene-Loading"};

  // The scene name of id.
  static constexpr std::string_view GetSceneString(SceneID id) { return KeyOfId(SceneString, id); }
};
