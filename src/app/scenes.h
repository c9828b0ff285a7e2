#pragma once

namespace engine {
class ArtCache;
class Engine;
}  // namespace engine

namespace app {

// A living demo of the engine: generated sprites in motion, a title and a frame counter.
inline constexpr const char* kShowcaseScene = "showcase";

// Registers every scene the game can load.
void RegisterScenes(engine::Engine& engine);

// Registers the art the scenes draw.
void RegisterSceneArt(engine::ArtCache& art);

}  // namespace app
