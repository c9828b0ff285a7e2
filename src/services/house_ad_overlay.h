#pragma once

namespace engine {
class Engine;
}
class HouseAdView;

// Builds the house ads on a canvas of their own, drawn at sortOrder (above the HUD, every dialog
// and the message overlays) and kept across scene loads: the full-screen ad, hidden, with its two
// creatives (this game, and a made-up harbour game of the same studio), and the banner strip,
// hidden. The art comes from RegisterHouseAdArt and RegisterBoardArt. Returns the view on the
// canvas's object.
HouseAdView& BuildHouseAdOverlay(engine::Engine& engine, int sortOrder);
