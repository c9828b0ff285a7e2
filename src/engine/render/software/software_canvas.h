#pragma once
// The headless canvas's drawing: every copy, turn and fill lands on the frame's pixels with the
// rules of SDL 2.26's software renderer (the truncation of coordinates, the cutting to the clip,
// the stretching, turning and blending arithmetic), so that golden screenshots and replays keep
// their pixels, without SDL's per-copy temporary surfaces: stretched sprites are kept between
// frames and turned ones are made in reused memory, so a steady frame allocates nothing.

#include <vector>

#include "engine/render/draw_types.h"
#include "engine/render/software/pixels.h"
#include "engine/render/software/rotation.h"
#include "engine/render/software/stretch_cache.h"
#include "engine/render/sprite_quad.h"
#include "engine/render/texture_handle.h"

namespace engine::software {

// A texture as the software canvas reads it.
struct Texels {
  TextureHandle handle;  // names its stretches in the cache
  ConstPixelSpan pixels;
};

class SoftwareCanvas {
 public:
  // Draws into `frame`, which must outlive the canvas.
  explicit SoftwareCanvas(PixelSpan frame);

  // Starts a frame: the clip goes and the whole frame becomes `background`.
  void BeginFrame(Color background);

  // Copies texels `source` of `texture` over `dest`, blended and multiplied by `tint`.
  void Copy(const Texels& texture, const TexelRect& source, const RectF& dest, Color tint);
  // The same, turned clockwise by `degrees` about `pivot` (relative to dest's corner) and mirrored.
  void CopyTurned(const Texels& texture, const TexelRect& source, const RectF& dest, double degrees, PointF pivot,
                  Flip flip, Color tint);
  // Fills `rect`, blended by the colour's alpha; a rectangle thinner than a pixel still fills one.
  void FillRect(const RectF& rect, Color color);

  // Restricts drawing to `clip` (pixels, cut to the frame); ClearClip lifts it.
  void SetClip(const PixelRect& clip);
  void ClearClip();
  // The clip in force, or none.
  const PixelRect* Clip() const { return clipped_ ? &clip_ : nullptr; }

 private:
  void CopyAt(const Texels& texture, const PixelRect& source, const PixelRect& dest, Color tint);
  void Land(ConstPixelSpan texels, const PixelRect& source, const PixelRect& target, Color tint);
  PixelSpan Scratch(std::vector<std::uint32_t>& buffer, int width, int height, bool cleared);

  PixelSpan frame_;
  PixelRect clip_;
  bool clipped_ = false;
  StretchCache stretches_;
  std::vector<std::uint32_t> cropped_;  // reused memory of a turned copy's parts
  std::vector<std::uint32_t> turned_;
};

}  // namespace engine::software
