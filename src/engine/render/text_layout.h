#pragma once
// Where the glyphs of a text go, by SDL_ttf 2.20's rules: a line is shaped by HarfBuzz and its
// box spans every glyph's box and the pen's end; a wrapped text is cut into lines at the last
// space or tab before the line would grow past the wrap width, or at a newline.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct hb_buffer_t;

namespace engine {

class FontFace;

// A glyph of a laid-out line: its pen position in 26.6 fixed point, y down from the line's top.
struct PlacedGlyph {
  std::uint32_t index = 0;
  int x = 0;
  int y = 0;
};

// A laid-out line: its size in pixels and where its pen starts inside that box.
struct LineBox {
  int width = 0;
  int height = 0;
  int start_x = 0;
  int start_y = 0;
};

class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Lays out one line; the glyphs stay in Glyphs() until the next call.
  LineBox Line(FontFace& face, std::string_view text);
  const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }

  // Cuts `text` into lines no wider than `wrap_width` pixels (a word longer than that keeps a
  // line of its own); the lines stay in Lines() until the next call.
  void Wrap(FontFace& face, std::string_view text, int wrap_width);
  const std::vector<std::string_view>& Lines() const { return lines_; }

 private:
  struct Measured {
    LineBox box;
    int fitting_width = 0;   // of the characters that fit the measure
    int fitting_count = 0;   // characters that fit
  };
  Measured Lay(FontFace& face, std::string_view text, int measure_width);

  hb_buffer_t* buffer_;
  std::vector<PlacedGlyph> glyphs_;
  std::string text_;  // the wrapped text, newlines cut out
  std::vector<std::size_t> line_starts_;
  std::vector<std::string_view> lines_;
};

}  // namespace engine
