#include "engine/render/software/software_canvas.h"

#include "engine/render/software/blend.h"
#include "engine/render/software/blit_rects.h"
#include "engine/render/software/stretch.h"

#include <algorithm>
#include <cstring>

namespace engine::software {
namespace {

// Coordinates reach the pixels truncated towards zero, as SDL's renderer passes them on.
PixelRect Truncated(const RectF& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w), static_cast<int>(rect.h)};
}

// Whether `rect` meets the frame at all, in real numbers: SDL's renderer drops a copy that does
// not before anything is rounded.
bool MeetsFrame(const RectF& rect, const PixelRect& frame) {
  if (rect.w <= 0 || rect.h <= 0) return false;
  const float left = std::max(rect.x, static_cast<float>(frame.x));
  const float right = std::min(rect.x + rect.w, static_cast<float>(frame.x + frame.w));
  const float top = std::max(rect.y, static_cast<float>(frame.y));
  const float bottom = std::min(rect.y + rect.h, static_cast<float>(frame.y + frame.h));
  return right > left && bottom > top;
}

// The whole of `from` when it lies inside the texture, cut to it otherwise.
PixelRect InsideTexture(const TexelRect& from, const ConstPixelSpan& texture) {
  return Intersect({from.x, from.y, from.w, from.h}, texture.Bounds());
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(PixelSpan frame) : frame_(frame), clip_(frame.Bounds()) {
  // Room for a sprite turned as large as the screen, so that the largest one play turns (a
  // spinning burst behind a level-up) does not reach the heap the first time it shows; pages
  // that no turned copy reaches are never touched.
  turned_.reserve(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
}

void SoftwareCanvas::BeginFrame(Color background) {
  ClearClip();
  stretches_.NextFrame();
  const PixelRect whole = frame_.Bounds();
  if (background.a != 255) {
    // The bars' black first, then the background blended over it.
    for (int y = 0; y < whole.h; ++y) FillRow(frame_.Row(y), whole.w, PackPixel(kBlack));
  }
  for (int y = 0; y < whole.h; ++y) BlendFillRow(frame_.Row(y), whole.w, background);
}

void SoftwareCanvas::SetClip(const PixelRect& clip) {
  // A clip of negative size is no clip at all, as SDL's renderer takes it.
  if (clip.w < 0 || clip.h < 0) {
    ClearClip();
    return;
  }
  clipped_ = true;
  clip_ = Intersect(clip, frame_.Bounds());
}

void SoftwareCanvas::ClearClip() {
  clipped_ = false;
  clip_ = frame_.Bounds();
}

void SoftwareCanvas::FillRect(const RectF& rect, Color color) {
  PixelRect pixels = Truncated(rect);
  pixels.w = std::max(pixels.w, 1);
  pixels.h = std::max(pixels.h, 1);
  const PixelRect area = Intersect(pixels, clip_);
  for (int y = area.y; y < area.y + area.h; ++y) BlendFillRow(frame_.Row(y) + area.x, area.w, color);
}

void SoftwareCanvas::Land(ConstPixelSpan texels, const PixelRect& source, const PixelRect& target, Color tint) {
  for (int row = 0; row < target.h; ++row) {
    BlendRow(texels.Row(source.y + row) + source.x, frame_.Row(target.y + row) + target.x, target.w, tint);
  }
}

void SoftwareCanvas::Copy(const Texels& texture, const TexelRect& source, const RectF& dest, Color tint) {
  const PixelRect from = InsideTexture(source, texture.pixels);
  if (from.IsEmpty() || !MeetsFrame(dest, frame_.Bounds())) return;
  CopyAt(texture, from, Truncated(dest), tint);
}

void SoftwareCanvas::CopyAt(const Texels& texture, const PixelRect& source, const PixelRect& dest, Color tint) {
  if (clip_.IsEmpty()) return;
  const ConstPixelSpan& texels = texture.pixels;
  if (source.w == dest.w && source.h == dest.h) {
    const BlitRects rects = ClipCopy(texels.width, texels.height, source, dest.x, dest.y, clip_);
    if (!rects.IsEmpty()) Land(texels, rects.source, rects.target, tint);
    return;
  }
  if (dest.IsEmpty()) return;
  const PixelRect bounds = frame_.Bounds();
  const bool leaves_frame = dest.x < 0 || dest.y < 0 || dest.x + dest.w > bounds.w || dest.y + dest.h > bounds.h;
  if (leaves_frame) {
    // Stretched whole, then cut like a copy at its own size.
    const ConstPixelSpan stretched = stretches_.Get(texture.handle, texels, source, dest.w, dest.h);
    const BlitRects rects = ClipCopy(dest.w, dest.h, stretched.Bounds(), dest.x, dest.y, clip_);
    if (!rects.IsEmpty()) Land(stretched, rects.source, rects.target, tint);
    return;
  }
  // Cut first, then only the part inside the clip is stretched.
  const BlitRects rects = ClipStretchedCopy(texels.width, texels.height, source, dest, clip_);
  if (rects.IsEmpty()) return;
  const ConstPixelSpan stretched = stretches_.Get(texture.handle, texels, rects.source, rects.target.w, rects.target.h);
  Land(stretched, stretched.Bounds(), rects.target, tint);
}

PixelSpan SoftwareCanvas::Scratch(std::vector<std::uint32_t>& buffer, int width, int height, bool cleared) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (buffer.size() < count) buffer.resize(count);
  if (cleared) std::fill_n(buffer.begin(), count, 0u);
  return {buffer.data(), width, height, width};
}

void SoftwareCanvas::CopyTurned(const Texels& texture, const TexelRect& source, const RectF& dest, double degrees,
                                PointF pivot, Flip flip, Color tint) {
  const ConstPixelSpan& texels = texture.pixels;
  const PixelRect from = InsideTexture(source, texels);
  const PixelRect at = Truncated(dest);
  if (from.IsEmpty() || at.IsEmpty() || clip_.IsEmpty()) return;
  // The part drawn, at the size it is drawn, before it is turned.
  ConstPixelSpan image = texels;
  const PixelRect whole{0, 0, at.w, at.h};
  if (from != whole || from != texels.Bounds()) {
    if (from.w == at.w && from.h == at.h) {
      const PixelSpan crop = Scratch(cropped_, at.w, at.h, false);
      for (int y = 0; y < at.h; ++y) {
        std::memcpy(crop.Row(y), texels.Row(from.y + y) + from.x, static_cast<std::size_t>(at.w) * sizeof(std::uint32_t));
      }
      image = crop;
    } else {
      image = stretches_.Get(texture.handle, texels, from, at.w, at.h);
    }
  }
  const RotatedBox box = RotatedBounds(at.w, at.h, degrees, pivot);
  if (box.bounds.IsEmpty()) return;
  const PixelSpan turned = Scratch(turned_, box.bounds.w, box.bounds.h, true);
  const unsigned mirror = static_cast<unsigned>(flip);
  Rotate(image, degrees, (mirror & static_cast<unsigned>(Flip::Horizontal)) != 0,
         (mirror & static_cast<unsigned>(Flip::Vertical)) != 0, box, pivot, turned);
  const BlitRects rects = ClipCopy(turned.width, turned.height, turned.Bounds(), at.x + box.bounds.x,
                                   at.y + box.bounds.y, clip_);
  if (!rects.IsEmpty()) Land(turned, rects.source, rects.target, tint);
}

}  // namespace engine::software
