/*
 * Sizes the box around a turned image, then fills a target of that size. The box has to be
 * computed first, with the same size, angle and pivot, because its bounds and its sine and cosine
 * drive the fill. Exact quarter turns copy texels one for one; other angles walk the target and
 * look up each pixel's place in the source, blending four texels in 16.16 fixed point.
 */
#include "engine/render/software/rotation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine::software {
namespace {

// A whole number of quarter turns (0 to 3), or -1 for any other angle.
int QuarterTurns(double degrees) {
  const int turns = static_cast<int>(degrees / 90);
  // Only exact multiples of 90 pass. The remainder keeps its sign, so -90 gives -1 and wraps to 3,
  // while 450 gives 5 and wraps to 1.
  if (turns != degrees / 90) return -1;
  const int wrapped = turns % 4;
  return wrapped < 0 ? wrapped + 4 : wrapped;
}

void Turn(double x, double y, double sine, double cosine, PointF pivot, double* out_x, double* out_y) {
  x -= pivot.x;
  y -= pivot.y;
  *out_x = cosine * x - sine * y + pivot.x;
  *out_y = sine * x + cosine * y + pivot.y;
}

// A quarter-turned copy: steps through the source so that each target row is read in turn.
void RotateQuarter(ConstPixelSpan source, int turns, bool mirror_x, bool mirror_y, PixelSpan target) {
  // Mirroring reverses the steps through the source; the starting corner is flipped to match
  // further down.
  const long pitch = mirror_y ? -static_cast<long>(source.stride) : source.stride;
  const long texel = mirror_x ? -1 : 1;
  long along = 0;   // step between target pixels of a row
  long across = 0;  // step from the end of a row to the start of the next
  int sign_x = 1;
  int sign_y = 1;
  switch (turns) {
    case 0:
      along = texel;
      across = pitch - source.width * along;
      break;
    case 1:
      // A clockwise turn reads each source column from the bottom up. For a 3 x 2 image with
      // stride 3, along is -3 and across is 7, so from index 3 the rows read 3, 0, then 4, 1, then
      // 5, 2.
      along = -pitch;
      across = texel - along * source.height;
      sign_y = -1;
      break;
    case 2:
      along = -texel;
      across = -source.width * along - pitch;
      sign_x = sign_y = -1;
      break;
    default:
      along = pitch;
      across = -along * source.height - texel;
      sign_x = -1;
      break;
  }
  if (mirror_x) sign_x = -sign_x;
  if (mirror_y) sign_y = -sign_y;
  const std::uint32_t* from = source.data;
  // A negative sign starts the walk at the last column or the last row instead of the first.
  if (sign_x < 0) from += source.width - 1;
  if (sign_y < 0) from += static_cast<long>(source.height - 1) * source.stride;
  // The step across undoes a full row of steps along, so the target must have exactly the turned
  // size, with width and height swapped for odd turns.
  for (int y = 0; y < target.height; ++y, from += across) {
    std::uint32_t* out = target.Row(y);
    for (int x = 0; x < target.width; ++x, from += along) out[x] = *from;
  }
}

// One channel of a bilinear sample, 16-bit weights, each step truncated to 8 bits as SDL does.
std::uint32_t Interpolate(std::uint32_t c00, std::uint32_t c01, std::uint32_t c10, std::uint32_t c11, int ex, int ey) {
  // The weight runs from 0 to 65535: 100 and 200 at 32768 give 150.
  const int top = ((((static_cast<int>(c01) - static_cast<int>(c00)) * ex) >> 16) + static_cast<int>(c00)) & 0xff;
  const int bottom = ((((static_cast<int>(c11) - static_cast<int>(c10)) * ex) >> 16) + static_cast<int>(c10)) & 0xff;
  return static_cast<std::uint32_t>((((bottom - top) * ey) >> 16) + top) & 0xffu;
}

void RotateSmooth(ConstPixelSpan source, int isin, int icos, bool mirror_x, bool mirror_y, const PixelRect& bounds,
                  PointF pivot, PixelSpan target) {
  const int last_x = source.width - 1;
  const int last_y = source.height - 1;
  const int pivot_x = static_cast<int>(pivot.x * 65536.0);
  const int pivot_y = static_cast<int>(pivot.y * 65536.0);
  constexpr int kHalf = 1 << 15;
  for (int y = 0; y < target.height; ++y) {
    // Each row's start is worked out afresh from its first pixel centre, so the rounding in the
    // fixed-point steps does not build up from row to row.
    const double from_x = bounds.x + 0 + 0.5 - pivot.x;
    const double from_y = bounds.y + y + 0.5 - pivot.y;
    // isin is already negated, so this turns the pixel back into the source. Taking off half a
    // texel makes the whole part name the left one of the two texels to blend.
    int sdx = static_cast<int>((icos * from_x - isin * from_y) + pivot_x - kHalf);
    int sdy = static_cast<int>((isin * from_x + icos * from_y) + pivot_y - kHalf);
    std::uint32_t* out = target.Row(y);
    for (int x = 0; x < target.width; ++x, sdx += icos, sdy += isin) {
      int dx = sdx >> 16;
      int dy = sdy >> 16;
      if (mirror_x) dx = last_x - dx;
      if (mirror_y) dy = last_y - dy;
      // The blend also reads the next texel and the next row, so a source 10 wide allows dx from 0
      // to 8. Skipped pixels keep what the target held.
      if (dx <= -1 || dy <= -1 || dx >= last_x || dy >= last_y) continue;
      const std::uint32_t* upper = source.Row(dy) + dx;
      const std::uint32_t* lower = upper + source.stride;
      std::uint32_t c00 = upper[0];
      std::uint32_t c01 = upper[1];
      std::uint32_t c10 = lower[0];
      std::uint32_t c11 = lower[1];
      // The weights still come from the unmirrored position, so the texel pairs trade places to
      // run in the same direction as the weights.
      if (mirror_x) {
        std::swap(c00, c01);
        std::swap(c10, c11);
      }
      if (mirror_y) {
        std::swap(c00, c10);
        std::swap(c01, c11);
      }
      const int ex = sdx & 0xffff;
      const int ey = sdy & 0xffff;
      std::uint32_t pixel = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        pixel |= Interpolate((c00 >> shift) & 0xff, (c01 >> shift) & 0xff, (c10 >> shift) & 0xff, (c11 >> shift) & 0xff,
                             ex, ey)
                 << shift;
      }
      out[x] = pixel;
    }
  }
}

}  // namespace

RotatedBox RotatedBounds(int width, int height, double degrees, PointF pivot) {
  const double radians = degrees * (std::numbers::pi / 180.0);
  const double sine = std::sin(radians);
  const double cosine = std::cos(radians);
  double x[4];
  double y[4];
  // Corners are taken at the centres of the corner texels. Rounding outwards below restores the
  // full size: at 0 degrees a width of 10 spans 0.5 to 9.5 and becomes 0 to 10.
  Turn(0.5, 0.5, sine, cosine, pivot, &x[0], &y[0]);
  Turn(width - 0.5, 0.5, sine, cosine, pivot, &x[1], &y[1]);
  Turn(0.5, height - 0.5, sine, cosine, pivot, &x[2], &y[2]);
  Turn(width - 0.5, height - 0.5, sine, cosine, pivot, &x[3], &y[3]);
  const int min_x = static_cast<int>(std::floor(std::min(std::min(x[0], x[1]), std::min(x[2], x[3]))));
  const int max_x = static_cast<int>(std::ceil(std::max(std::max(x[0], x[1]), std::max(x[2], x[3]))));
  const int min_y = static_cast<int>(std::floor(std::min(std::min(y[0], y[1]), std::min(y[2], y[3]))));
  const int max_y = static_cast<int>(std::ceil(std::max(std::max(y[0], y[1]), std::max(y[2], y[3]))));
  // The sine is negated because the smooth path maps target pixels back to the source, against the
  // turn.
  RotatedBox box{.bounds = {min_x, min_y, max_x - min_x, max_y - min_y}, .cosine = cosine, .sine = -sine};
  // Quarter turns take their size from the image itself: the sine and cosine above are not
  // exact there.
  if (const int turns = QuarterTurns(degrees); turns >= 0) {
    // Only the size is replaced; the corner found above stays. RotateQuarter's steps rely on this
    // exact size, and a box one pixel larger would put them out of line.
    if (turns % 2 == 1) {
      box.bounds.w = height;
      box.bounds.h = width;
      box.cosine = 0;
      box.sine = turns == 1 ? -1 : 1;
    } else {
      box.bounds.w = width;
      box.bounds.h = height;
      box.cosine = turns == 0 ? 1 : -1;
      box.sine = 0;
    }
  }
  return box;
}

void Rotate(ConstPixelSpan source, double degrees, bool mirror_x, bool mirror_y, const RotatedBox& box, PointF pivot,
            PixelSpan target) {
  if (const int turns = QuarterTurns(degrees); turns >= 0) {
    RotateQuarter(source, turns, mirror_x, mirror_y, target);
    return;
  }
  // Converts to 16.16, truncating: a cosine of 0.5 becomes 32768, half a texel per target pixel.
  RotateSmooth(source, static_cast<int>(box.sine * 65536.0), static_cast<int>(box.cosine * 65536.0), mirror_x,
               mirror_y, box.bounds, pivot, target);
}

}  // namespace engine::software
