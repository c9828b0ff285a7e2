#pragma once

#include "engine/data_files.h"

namespace engine {
class ArtCache;
class Engine;
class Settings;
}  // namespace engine

namespace app {

// A living demo of the engine: generated sprites in motion, a title and a frame counter.
inline constexpr const char* kShowcaseScene = "showcase";
// The game: the merge board and the managers around it (game_scene.h).
inline constexpr const char* kGameScene = "game";
// The scene a run starts with unless the setting "scene" names another.
inline constexpr const char* kFirstScene = kGameScene;

// Registers every scene the game can load; data is the folder of the game's tables, settings the
// run's (copied), headless true for a run without a window.
void RegisterScenes(engine::Engine& engine, engine::DataFiles data, const engine::Settings& settings, bool headless);

// Registers the art the scenes draw.
void RegisterSceneArt(engine::ArtCache& art);

// The showcase scene and its art.
void BuildShowcase(engine::Engine& engine);
void RegisterShowcaseArt(engine::ArtCache& art);

}  // namespace app
