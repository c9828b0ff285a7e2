#pragma once
// The pixels of a text label, made the way SDL_ttf 2.20 made them (white glyphs of every
// coverage on a transparent box, an outlined label's black outline under its white glyphs), in
// memory kept from label to label: a counter that changes every frame renders without reaching
// the heap once its glyphs are known.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/render/text_style.h"

namespace engine {

class FontFace;
class FontSet;

// A rendered label: ARGB pixels, `width` a row.
struct LabelPixels {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int ink_width = 0;  // of the widest line: a wrapped label spans the whole wrap width
};

class TextRaster {
 public:
  explicit TextRaster(FontSet& fonts);

  // Renders `text` (UTF-8) in `style`; the pixels stay valid until the next call. Throws
  // RenderError for a text that draws nothing (no glyph of any width).
  LabelPixels Render(std::string_view text, const TextStyle& style);

 private:
  struct Canvas {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    int ink_width = 0;
  };
  // The glyphs of `text` in `colour` (alpha from their coverage), on one line or wrapped.
  void RenderGlyphs(FontFace& face, std::string_view text, const TextStyle& style, int wrap_width, std::uint32_t colour,
                    Canvas& out);
  void Begin(Canvas& out, int width, int height, std::uint32_t colour);
  void DrawLine(FontFace& face, int x, int y, Canvas& out);

  FontSet& fonts_;
  TextLayout layout_;
  Canvas fill_;
  Canvas outlined_;
};

}  // namespace engine
