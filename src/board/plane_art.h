#pragma once

#include "engine/render/shape.h"

// The plane of a level (1 to 30) seen from above, nose up, 128 x 128 texels. Every level looks
// different, and a higher level looks stronger: each block of five levels has its own livery,
// getting darker and richer (sky blue, green, orange, red, violet, black and gold), and within a
// block every step adds hardware: wider wings, then engines under the wings, then canards at the
// nose, then a second pair of engines, wing stripes counting the step. From level 16 the wings
// sweep back, from 21 every plane has engines, two tail fins and exhaust flames, and the last
// block carries a golden halo.
engine::ArtShape PlaneArt(int level);
