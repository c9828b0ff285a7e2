#pragma once

#include <string_view>

#include "engine/data_files.h"
#include "foundation/scene_enums.h"

namespace engine {
class ArtCache;
class Engine;
class Settings;
}  // namespace engine

namespace app {

// A living demo of the engine: generated sprites in motion, a title and a frame counter.
inline constexpr std::string_view kShowcaseScene = "showcase";
// The loading screen: the loader's overlay, and a GameInstance that loads the game behind it.
inline constexpr std::string_view kLoadingScene = SceneEnums::GetSceneString(SceneEnums::SceneID::SceneLoading);
// The game: the merge board and the managers around it (game_scene.h).
inline constexpr std::string_view kGameScene = SceneEnums::GetSceneString(SceneEnums::SceneID::SceneDev);

// The scene a run starts with unless the setting "scene" names another: a player sees the loading
// screen first; a headless run starts straight into the game, so that its frames and scripts count
// from the board's first frame.
constexpr std::string_view FirstScene(bool headless) { return headless ? kGameScene : kLoadingScene; }

// Registers every scene the game can load; data is the folder of the game's tables, settings the
// run's (copied), headless true for a run without a window.
void RegisterScenes(engine::Engine& engine, engine::DataFiles data, const engine::Settings& settings, bool headless);

// Registers the art the scenes draw.
void RegisterSceneArt(engine::ArtCache& art);

// The showcase scene and its art.
void BuildShowcase(engine::Engine& engine);
void RegisterShowcaseArt(engine::ArtCache& art);

// The loading scene (loading_scene.cpp).
void BuildLoadingScene(engine::Engine& engine);

}  // namespace app
