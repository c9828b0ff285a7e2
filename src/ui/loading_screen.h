#pragma once

namespace engine {
class ArtCache;
class Engine;
}  // namespace engine
class LoadingManager;

// The loading screen: the game's loader (LoadingManager) on an object that outlives every scene,
// with its overlay above everything: a night sky, the game's title over a formation of planes, the
// loader's text line and a progress bar (UILoadingOverlay). The overlay starts hidden (the loader
// shows it while a load runs); the art comes from RegisterLoadingArt and the board's planes.
// Made once: a session that already has its loader gets it back.
LoadingManager& AddLoadingScreen(engine::Engine& engine);

void RegisterLoadingArt(engine::ArtCache& art);
