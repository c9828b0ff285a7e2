#pragma once
// Turning a sprite by any angle, with the arithmetic of SDL 2.26's software renderer (its
// smoothed rotozoomer, and a plain copy for quarter turns), so that turned sprites keep the
// pixels they had when SDL drew them.

#include "engine/render/draw_types.h"
#include "engine/render/software/pixels.h"

namespace engine::software {

// Where a turned image lands and the sine and cosine it is turned with.
struct RotatedBox {
  PixelRect bounds;  // relative to the unturned image's top-left corner
  double cosine = 1;
  double sine = 0;   // of the clockwise angle, as SDL's rotozoomer takes it
};

// The box that holds a `width` x `height` image turned clockwise by `degrees` about `pivot`
// (relative to the image's top-left corner).
RotatedBox RotatedBounds(int width, int height, double degrees, PointF pivot);

// Turns `source` into `target` (of box.bounds' size, cleared to transparent beforehand);
// `mirror_x` and `mirror_y` mirror the source first. Pixels outside the turned image stay as
// they are.
void Rotate(ConstPixelSpan source, double degrees, bool mirror_x, bool mirror_y, const RotatedBox& box,
            PointF pivot, PixelSpan target);

}  // namespace engine::software
