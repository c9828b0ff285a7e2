#pragma once

#include "engine/component.h"
#include "foundation/scene_enums.h"

// Placed in a scene, it loads its configured scene when that scene starts (through the loader when
// there is one).
class GameInstance final : public engine::Component {
 public:
  explicit GameInstance(SceneEnums::SceneID scene) : sceneID(scene) {}

  void Start() override;

  SceneEnums::SceneID sceneID;
};
