/*
 * Cuts a copy's source and target rectangles together, so that what is lost on one side is lost on
 * the other. The unstretched path works in whole numbers, first against the texture and then
 * against the clip. The stretched path cuts each axis on its own in doubles, rounds, and then
 * intersects the results with the texture and the clip.
 */
#include "engine/render/software/blit_rects.h"

#include <algorithm>
#include <cmath>

namespace engine::software {

BlitRects ClipCopy(int texture_w, int texture_h, PixelRect from, int to_x, int to_y, PixelRect clip) {
  int x = from.x;
  int y = from.y;
  int w = from.w;
  int h = from.h;
  // The target corner moves along with the cut: x = -3, w = 10, to_x = 5 become 0, 7 and 8.
  if (x < 0) {
    w += x;
    to_x -= x;
    x = 0;
  }
  w = std::min(w, texture_w - x);
  if (y < 0) {
    h += y;
    to_y -= y;
    y = 0;
  }
  h = std::min(h, texture_h - y);
  if (const int cut = clip.x - to_x; cut > 0) {
    w -= cut;
    to_x += cut;
    x += cut;
  }
  if (const int cut = to_x + w - clip.x - clip.w; cut > 0) w -= cut;
  if (const int cut = clip.y - to_y; cut > 0) {
    h -= cut;
    to_y += cut;
    y += cut;
  }
  if (const int cut = to_y + h - clip.y - clip.h; cut > 0) h -= cut;
  if (w <= 0 || h <= 0) return {};
  return {{x, y, w, h}, {to_x, to_y, w, h}};
}

namespace {

// One axis of a stretched copy after the cuts, rounded to whole texels and pixels.
struct StretchedSpan {
  int source_start;
  int source_length;
  int target_start;
  int target_length;
};

StretchedSpan CutStretchedAxis(int from, int from_length, int to, int to_length, int texture_length, int clip,
                               int clip_length) {
  // Both lengths must be above zero, since one divides here and the scale divides below.
  const double scale = static_cast<double>(to_length) / from_length;
  double target_low = to;
  double target_high = target_low + to_length;
  double source_low = from;
  double source_high = source_low + from_length;
  // Cut to the texture.
  if (source_low < 0) {
    target_low -= source_low * scale;
    source_low = 0;
  }
  if (source_high > texture_length) {
    target_high -= (source_high - texture_length) * scale;
    source_high = texture_length;
  }
  // Cut to the clip, in the clip's coordinates.
  target_low -= clip;
  target_high -= clip;
  if (target_low < 0) {
    // Cut pixels turn back into texels: with 10 texels over 20 pixels, losing 5 pixels moves the
    // source start by 2.5.
    source_low -= target_low / scale;
    target_low = 0;
  }
  if (target_high > clip_length) {
    source_high -= (target_high - clip_length) / scale;
    target_high = clip_length;
  }
  target_low += clip;
  target_high += clip;
  return {static_cast<int>(std::round(source_low)), static_cast<int>(std::round(source_high - source_low)),
          static_cast<int>(std::round(target_low)), static_cast<int>(std::round(target_high - target_low))};
}

}  // namespace

BlitRects ClipStretchedCopy(int texture_w, int texture_h, PixelRect from, PixelRect to, PixelRect clip) {
  const StretchedSpan x = CutStretchedAxis(from.x, from.w, to.x, to.w, texture_w, clip.x, clip.w);
  const StretchedSpan y = CutStretchedAxis(from.y, from.h, to.y, to.h, texture_h, clip.y, clip.h);
  const PixelRect source{x.source_start, y.source_start, x.source_length, y.source_length};
  const PixelRect target{x.target_start, y.target_start, x.target_length, y.target_length};
  // Start and length were rounded separately and can overrun together: 2.5 to 5 in a texture of 5
  // gives start 3, length 3, cut here to 2.
  BlitRects rects{Intersect({0, 0, texture_w, texture_h}, source), Intersect(clip, target)};
  if (rects.IsEmpty()) return {};
  return rects;
}

}  // namespace engine::software
