#pragma once

namespace engine {
class ArtCache;
}

// Registers the round button faces and the icons drawn on them (part of RegisterHudArt).
void RegisterHudButtonArt(engine::ArtCache& art);
