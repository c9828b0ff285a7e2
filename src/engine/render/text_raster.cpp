/*
 * Turns a styled text into ARGB pixels. Render draws the white glyphs into fill_; with an outline
 * it draws the black ones into outlined_ and blends the fill over them. Each pass goes through
 * RenderGlyphs, which measures the text, sizes the canvas with Begin and hands each laid-out line
 * to DrawLine. The layout and both canvases are members shared by all calls, so a new Render
 * overwrites the pixels the last one returned.
 */
#include "engine/render/text_raster.h"

#include "engine/render/font_face.h"
#include "engine/render/font_set.h"
#include "engine/render/render_error.h"
#include "engine/render/software/blend.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

// The top byte is alpha and starts at zero: Begin fills the box with this value, so a pixel that
// no glyph covers stays transparent while already holding the glyph colour.
constexpr std::uint32_t kWhiteGlyphs = 0x00ffffffu;
constexpr std::uint32_t kBlackGlyphs = 0x00000000u;

[[noreturn]] void NothingToDraw(std::string_view text) {
  throw RenderError("The text \"" + std::string(text) + "\" could not be rendered: it has zero width");
}

}  // namespace

TextRaster::TextRaster(FontSet& fonts) : fonts_(fonts) {}

void TextRaster::Begin(Canvas& out, int width, int height, std::uint32_t colour) {
  out.width = width;
  out.height = height;
  // assign reuses the vector's memory when it is large enough. ink_width is not reset here, so
  // RenderGlyphs sets it after each Begin.
  out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
}

// Glyph coverage lands as alpha, OR-ed where glyphs overlap, cut to the label's box.
void TextRaster::DrawLine(FontFace& face, int x, int y, Canvas& out) {
  // The glyphs come from the shared layout, so the Line call for this very line has to come right
  // before DrawLine.
  for (const PlacedGlyph& glyph : layout_.Glyphs()) {
    const FontFace::GlyphImage& image = face.Image(glyph.index);
    const int left = x + Floor26(glyph.x) + image.left;
    const int top = y + Floor26(glyph.y) - image.top;
    // Clips the glyph to the canvas. In a canvas 20 wide, a glyph 10 wide at left = -3 draws
    // columns 3 to 9, and at left = 15 columns 0 to 4.
    const int first_column = std::max(0, -left);
    const int end_column = std::min(image.width, out.width - left);
    const int first_row = std::max(0, -top);
    const int end_row = std::min(image.rows, out.height - top);
    for (int row = first_row; row < end_row; ++row) {
      const std::uint8_t* coverage = image.coverage.data() + static_cast<long>(row) * image.width;
      std::uint32_t* pixels = out.pixels.data() + static_cast<long>(top + row) * out.width + left;
      for (int column = first_column; column < end_column; ++column) {
        // Coverage 0x80 on a white canvas pixel gives 0x80ffffff; the colour bytes are untouched.
        pixels[column] |= static_cast<std::uint32_t>(coverage[column]) << 24;
      }
    }
  }
}

void TextRaster::RenderGlyphs(FontFace& face, std::string_view text, const TextStyle& style, int wrap_width,
                              std::uint32_t colour, Canvas& out) {
  const LineBox whole = layout_.Line(face, text);
  if (whole.width == 0) NothingToDraw(text);
  if (wrap_width <= 0) {
    Begin(out, whole.width, whole.height, colour);
    out.ink_width = whole.width;
    DrawLine(face, whole.start_x, whole.start_y, out);
    return;
  }
  layout_.Wrap(face, text, wrap_width);
  const std::vector<std::string_view>& lines = layout_.Lines();
  const int line_count = static_cast<int>(lines.size());
  // One line that was not cut and sits on the left keeps its own width; any other text takes the
  // whole wrap width.
  const int width = line_count <= 1 && style.align == TextAlign::Left ? std::min(wrap_width, whole.width) : wrap_width;
  // Lines are LineSkip apart, but the box must hold one full line height. With height 30, skip 28
  // and three lines it is 30 + 2 * 28 = 86 high.
  const int row_height = std::max(whole.height, face.LineSkip());
  Begin(out, width, row_height + face.LineSkip() * (line_count - 1), colour);
  out.ink_width = 0;
  for (int i = 0; i < line_count; ++i) {
    // Lays the line out again to fill the glyph list for DrawLine; the loop relies on Line leaving
    // the list made by Wrap alone.
    const LineBox line = layout_.Line(face, lines[static_cast<std::size_t>(i)]);
    out.ink_width = std::max(out.ink_width, std::min(width, line.width));
    int offset = 0;
    if (style.align == TextAlign::Right) offset = width - line.width;
    if (style.align == TextAlign::Centre) offset = width / 2 - line.width / 2;
    DrawLine(face, line.start_x + offset, line.start_y + i * face.LineSkip(), out);
  }
}

LabelPixels TextRaster::Render(std::string_view text, const TextStyle& style) {
  FontFace& plain = fonts_.Face(style.size, style.weight, 0);
  RenderGlyphs(plain, text, style, style.wrap_width, kWhiteGlyphs, fill_);
  if (style.outline <= 0) return {fill_.pixels.data(), fill_.width, fill_.height, fill_.ink_width};
  // The outlined glyphs are larger by the outline on every side; the white fill goes on top.
  // Outlined glyphs are wider, so their lines wrap at a wrap width widened by as much.
  FontFace& outlined = fonts_.Face(style.size, style.weight, style.outline);
  // Zero must stay zero: adding 2 * outline to it would switch wrapping on at a few pixels.
  const int wrap = style.wrap_width > 0 ? style.wrap_width + 2 * style.outline : 0;
  RenderGlyphs(outlined, text, style, wrap, kBlackGlyphs, outlined_);
  // Fill pixel (0, 0) lands on (outline, outline), so the blend stops where the shifted fill would
  // leave the outlined canvas.
  const int columns = std::min(fill_.width, outlined_.width - style.outline);
  const int rows = std::min(fill_.height, outlined_.height - style.outline);
  for (int row = 0; row < rows; ++row) {
    software::BlendRow(fill_.pixels.data() + static_cast<long>(row) * fill_.width,
                       outlined_.pixels.data() + static_cast<long>(row + style.outline) * outlined_.width + style.outline,
                       columns, kWhite);
  }
  return {outlined_.pixels.data(), outlined_.width, outlined_.height, outlined_.ink_width};
}

}  // namespace engine
