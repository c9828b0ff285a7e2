/*
 * Shapes text with HarfBuzz and turns the glyph positions into line boxes and line breaks. Lay
 * does the measuring for both public calls: Line wants the box of a whole line, while Wrap asks
 * how many characters fit a width and then walks the UTF-8 text by that count to find the cut.
 * Both go through the same HarfBuzz buffer and glyph list, so a Wrap replaces the glyphs of an
 * earlier Line.
 */
#include "engine/render/text_layout.h"

#include "engine/render/font_face.h"

#include <hb.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace engine {
namespace {

constexpr std::uint32_t kUnknownCharacter = 0xFFFD;
constexpr std::uint32_t kByteOrderMark = 0xFEFF;
constexpr std::uint32_t kSwappedByteOrderMark = 0xFFFE;

// SDL_ttf's UTF-8 reader: one character and how many bytes it took; broken sequences read as
// U+FFFD.
std::uint32_t ReadCharacter(std::string_view text, int* length) {
  // The lead bytes of sequences of two to six bytes: the bits that mark them, and the bits of
  // the character they carry.
  struct Lead {
    unsigned first;
    unsigned mask;
    unsigned payload;
    int more;
  };
  // Ordered from the highest lead byte down, so the first entry not above the byte is the one to
  // test. For the bytes E2 82 AC the E0 entry matches with payload 2 and two more bytes, giving
  // 0x2, 0x82 and then 0x20AC.
  constexpr Lead kLeads[] = {{0xFC, 0xFE, 0x01, 5}, {0xF8, 0xFC, 0x03, 4}, {0xF0, 0xF8, 0x07, 3},
                             {0xE0, 0xF0, 0x0F, 2}, {0xC0, 0xE0, 0x1F, 1}};
  // The first byte is read unconditionally, so `text` must not be empty.
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t left_in_text = text.size();
  std::uint32_t ch = kUnknownCharacter;
  int more = 0;
  const Lead* lead = std::find_if(std::begin(kLeads), std::end(kLeads), [p](const Lead& l) { return p[0] >= l.first; });
  if (lead != std::end(kLeads)) {
    if ((p[0] & lead->mask) == lead->first) {
      ch = p[0] & lead->payload;
      more = lead->more;
    }
  } else if ((p[0] & 0x80) == 0) {
    ch = p[0];
  }
  --left_in_text;
  while (more > 0 && left_in_text > 0) {
    ++p;
    // The offending byte is not counted as read, so the next call starts with it and a character
    // after a cut-off sequence is not lost.
    if ((p[0] & 0xC0) != 0x80) {
      ch = kUnknownCharacter;
      break;
    }
    ch = ch << 6 | (p[0] & 0x3Fu);
    --left_in_text;
    --more;
  }
  // `more` is still above zero when the text ended or broke off inside a sequence.
  if (more > 0 || (ch >= 0xD800 && ch <= 0xDFFF) || ch == 0xFFFE || ch == 0xFFFF || ch > 0x10FFFF) {
    ch = kUnknownCharacter;
  }
  *length = static_cast<int>(text.size() - left_in_text);
  return ch;
}

int CountCharacters(std::string_view text) {
  // Counts the bytes that are not UTF-8 continuation bytes, so a two-byte character counts once.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// SDL_ttf reads texts as C strings.
std::string_view UpToTerminator(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

TextLayout::TextLayout() : buffer_(hb_buffer_create()) {}

TextLayout::~TextLayout() { hb_buffer_destroy(buffer_); }

// A `measure_width` of 0 lays out the whole text. With a positive one the loop stops at the glyph
// that reaches the width, so the box and glyphs may cover only the start of the text.
TextLayout::Measured TextLayout::Lay(FontFace& face, std::string_view text, int measure_width) {
  text = UpToTerminator(text);
  glyphs_.clear();
  // Resetting also clears direction and script, so they are set again for each text.
  hb_buffer_reset(buffer_);
  hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, HB_SCRIPT_UNKNOWN);
  hb_buffer_add_utf8(buffer_, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  hb_shape(face.Shaper(), buffer_, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer_, &count);

  const int outline = face.Outline();
  int x = 0;
  int y = 0;
  int min_x = 0;
  int max_x = 0;
  int min_y = 0;
  int max_y = face.Height();
  Measured measured;
  for (unsigned g = 0; g < count; ++g) {
    const FontFace::GlyphBox& box = face.Box(info[g].codepoint);
    // The ascent is in whole pixels and is shifted to 26.6 to match the pen. HarfBuzz offsets
    // point up while y here grows down, hence the subtraction.
    const PlacedGlyph placed{info[g].codepoint, x + position[g].x_offset, y + (face.Ascent() << 6) - position[g].y_offset};
    x += position[g].x_advance;
    y += position[g].y_advance;
    glyphs_.push_back(placed);
    const int left = Floor26(placed.x) + box.left;
    const int top = Floor26(placed.y) - box.top;
    min_x = std::min(min_x, left);
    max_x = std::max(max_x, left + box.width);
    min_y = std::min(min_y, top);
    max_y = std::max(max_y, top + box.rows);
    if (measure_width > 0) {
      const int width = std::max(max_x, Floor26(x)) - min_x + 2 * outline;
      if (width <= measure_width) {
        measured.fitting_width = width;
        ++measured.fitting_count;
      }
      // A glyph that lands exactly on the width has been counted above, but nothing after it is
      // tried.
      if (width >= measure_width) break;
    }
  }
  max_x = std::max(max_x, Floor26(x));
  // Moves the pen right when ink reaches left of it: with min_x at -3 and an outline of 2, the pen
  // starts at 5.
  measured.box.start_x = (min_x < 0 ? -min_x : 0) + outline;
  measured.box.start_y = (min_y < 0 ? -min_y : 0) + outline;
  measured.box.width = max_x - min_x;
  // An empty text keeps width 0 even with an outline, though its height is still that of the font
  // plus the outline.
  if (measured.box.width != 0) measured.box.width += 2 * outline;
  measured.box.height = max_y - min_y + 2 * outline;
  // Ligatures make fewer glyphs than characters; a text that fits whole counts all of its own.
  if (measure_width > 0 && measured.fitting_count == static_cast<int>(count)) {
    measured.fitting_count = CountCharacters(text);
  }
  return measured;
}

LineBox TextLayout::Line(FontFace& face, std::string_view text) { return Lay(face, text, 0).box; }

void TextLayout::Wrap(FontFace& face, std::string_view text, int wrap_width) {
  // The lines are views into this copy, so it must not change once they are built. Newlines are
  // overwritten in place, which keeps the offsets in `line_starts_` right.
  text_.assign(UpToTerminator(text));
  line_starts_.clear();
  lines_.clear();
  std::size_t at = 0;
  std::size_t left = text_.size();
  while (left > 0) {
    line_starts_.push_back(at);
    int fitting = Lay(face, std::string_view(text_).substr(at), wrap_width).fitting_count;
    // Takes at least one character even when none fits, or the loop would never move on.
    fitting = std::max(fitting, 1);
    int characters = 0;
    std::size_t after_space = std::string::npos;
    std::size_t left_after_space = 0;
    while (left > 0) {
      int length = 0;
      const std::uint32_t ch = ReadCharacter(std::string_view(text_).substr(at, left), &length);
      at += static_cast<std::size_t>(length);
      left -= static_cast<std::size_t>(length);
      // A byte order mark is passed over without using up one of the fitting characters.
      if (ch == kByteOrderMark || ch == kSwappedByteOrderMark) continue;
      ++characters;
      if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
        after_space = at;
        left_after_space = left;
        if (ch == '\n' || ch == '\r') {
          text_[at - 1] = '\0';  // the line ends before its newline
          break;
        }
      }
      if (characters == fitting) break;
    }
    // The next line starts after the last space, unless the text ended first.
    if (after_space != std::string::npos && left > 0) {
      at = after_space;
      left = left_after_space;
    }
  }
  // An empty text still gives one empty line.
  if (line_starts_.empty()) line_starts_.push_back(0);
  for (std::size_t i = 0; i < line_starts_.size(); ++i) {
    const std::size_t end = i + 1 < line_starts_.size() ? line_starts_[i + 1] : text_.size();
    // Each line runs to the start of the next, trailing space included, or to the terminator put
    // in place of its newline.
    lines_.push_back(UpToTerminator(std::string_view(text_).substr(line_starts_[i], end - line_starts_[i])));
  }
}

}  // namespace engine
