#pragma once
// A few ready shapes for the smoke scene and as models for the game's own art: each is an
// ArtShape to register with ArtCache.

#include "engine/render/draw_types.h"
#include "engine/render/shape.h"

namespace engine {

// A plane seen from above, nose up, 128 x 128 texels: fuselage shaded along its length, swept
// wings and tail in `wing`, a cockpit canopy.
ArtShape SamplePlane(Color body, Color wing);

// A ball of `diameter` texels lit from its centre, with a darker rim line.
ArtShape SampleCircle(Color color, int diameter = 64);

// A star of `points` tips in a `size` x `size` texture, `inner` at the centre fading to `outer`
// at the tips.
ArtShape SampleStar(Color inner, Color outer, int points = 5, int size = 64);

}  // namespace engine
