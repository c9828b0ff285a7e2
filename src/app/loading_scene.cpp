#include "app/scenes.h"
#include "engine/engine.h"
#include "foundation/game_instance.h"
#include "ui/loading_screen.h"

namespace app {

// The loader with its overlay first, then the GameInstance that, when the scene starts, has it
// load the game behind the overlay.
void BuildLoadingScene(engine::Engine& engine) {
  AddLoadingScreen(engine);
  engine.CreateObject("Game Instance").AddComponent<GameInstance>(SceneEnums::SceneID::SceneDev);
}

}  // namespace app
