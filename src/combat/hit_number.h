#pragma once

#include "engine/vec2.h"

struct HitDamage;

// Shows a hit's damage as a rising number at position: the critical style for a critical hit.
void ShowHitNumber(engine::Vec2 position, const HitDamage& damage);
