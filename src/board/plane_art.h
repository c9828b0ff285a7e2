#pragma once

#include "engine/render/shape.h"

// The plane of a level (1 to 30) seen from above, nose up, 128 x 128 texels, drawn from its
// design (board/plane_designs.h): wing, tail, engines and extras in the level's colours, stripes on
// the wings of 11 - 20, glowing exhausts from 21 and a halo from 26.
engine::ArtShape PlaneArt(int level);
