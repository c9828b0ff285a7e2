#pragma once

#include "engine/vec2.h"

// The world point the main camera shows at a screen point (logical pixels, y down): how the HUD's
// screen-space anchors become the world positions that flights aim at. Without a camera there is
// no world to aim at, and the point comes back unchanged.
engine::Vec2 HudWorldOfScreen(engine::Vec2 screen);
