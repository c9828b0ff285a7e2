#pragma once
// One font file opened at one size, weight and outline, read through FreeType and shaped by
// HarfBuzz the way SDL_ttf 2.20 reads and shapes it: the same character map, size, hinting,
// stroker and synthesised bold, so that labels keep the pixels SDL_ttf gave them. Glyph images
// are made once and kept, so drawing a new text of known glyphs allocates nothing.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// The whole pixels of a 26.6 fixed-point length (FreeType's and HarfBuzz's unit), rounded down.
constexpr int Floor26(long value) { return static_cast<int>((value & -64) / 64); }

class FontFace {
 public:
  // The box a glyph takes in a line's layout, in pixels from the pen (y up).
  struct GlyphBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
  };
  // A glyph's coverage (0..255, `width` bytes a row), placed `left` right of and `top` above
  // the pen.
  struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage;
  };

  // Opens `path` at `size` pixels; `synthesise_bold` thickens the glyphs of a face that is not
  // bold itself; `outline` > 0 draws the glyphs' outlines that many pixels wide instead. Throws
  // RenderError when the file cannot be read or has no scalable glyphs.
  FontFace(FT_LibraryRec_* library, const std::string& path, int size, bool synthesise_bold, int outline);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const GlyphBox& Box(std::uint32_t glyph);
  const GlyphImage& Image(std::uint32_t glyph);
  hb_font_t* Shaper() const { return shaper_; }

  int Ascent() const { return ascent_; }      // pixels above the baseline
  int Height() const { return height_; }      // pixels of a line's box
  int LineSkip() const { return line_skip_; }  // pixels from one line to the next
  int Outline() const { return outline_; }

 private:
  struct Glyph {
    GlyphBox box;
    GlyphImage image;
    bool has_image = false;
  };
  Glyph& Find(std::uint32_t glyph);
  void LoadImage(std::uint32_t index, GlyphImage& image);

  FT_LibraryRec_* library_;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  bool bold_ = false;
  int overhang_ = 0;  // pixels a synthesised bold glyph grows by
  int outline_ = 0;
  int ascent_ = 0;
  int height_ = 0;
  int line_skip_ = 0;
  std::unordered_map<std::uint32_t, Glyph> glyphs_;
};

}  // namespace engine
