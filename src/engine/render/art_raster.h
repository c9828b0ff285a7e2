#pragma once
// Drawing an ArtShape into pixels, the same on every machine (the browser's build included): its
// triangles filled at a multiple of the size by the rules of SDL's software renderer (see
// art_triangles.h), then an alpha-weighted box filter down to the texture size, which smooths
// the edges the triangle filler leaves hard.

#include "engine/render/surface_ptr.h"

namespace engine {

struct ArtShape;

// An ARGB8888 surface of shape.width x shape.height with straight (not premultiplied) alpha.
// `supersample` (1..8) is the number of subpixels per texel along each axis. Throws RenderError.
SurfacePtr RasterizeShape(const ArtShape& shape, int supersample);

}  // namespace engine
