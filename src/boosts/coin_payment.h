#pragma once

#include "engine/vec2.h"

// Pays coins won by a boost or a bonus: with the board in the scene they fly from `from` (a world
// point) to the coin counter and count as they land (GameManager::FxEarnCoin); without it they are
// added, saved and shown at once.
void PayBoostCoins(double value, int unit, engine::Vec2 from);
