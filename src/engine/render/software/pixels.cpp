/*
 * Finds the shared part of two rectangles; right and bottom edges are exclusive, so rectangles
 * that merely touch give an empty result.
 */
#include "engine/render/software/pixels.h"

#include <algorithm>

namespace engine::software {

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  if (a.IsEmpty() || b.IsEmpty()) return {};
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w);
  const int bottom = std::min(a.y + a.h, b.y + b.h);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

}  // namespace engine::software
