#include "app/scenes.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "foundation/game_instance.h"
#include "ui/loading_screen.h"

namespace app {

// The loader with its overlay first, then the GameInstance that, when the scene starts, has it
// load the game behind the overlay.
void BuildLoadingScene(engine::Engine& engine) {
  AddLoadingScreen(engine);
  engine::CreateObject(engine, "Game Instance").AddComponent<GameInstance>(SceneEnums::SceneID::SceneDev);
}

}  // namespace app
