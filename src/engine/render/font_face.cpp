/*
 * Turns glyph indices into layout boxes and coverage bitmaps, caching both in one map entry per
 * glyph. The constructor sets the character map, then the size, then the line metrics, and finally
 * draws the printable ASCII range. Find measures a glyph when it is first asked for, and Image
 * adds its pixels through LoadImage. Both load into the face's single glyph slot, so what they
 * need is copied out before the next load.
 */
#include "engine/render/font_face.h"

#include "engine/render/render_error.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Adding 63 carries any fraction into the next pixel: 65 becomes 128, so 2, while 64 becomes 127,
// so 1.
constexpr int Ceil26(long value) { return Floor26(value + 63); }
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// A UCS-4 Unicode map first, else any other Unicode or symbol map, as SDL_ttf picks.
void SelectCharacterMap(FT_Face face) {
  FT_CharMap found = nullptr;
  for (int i = 0; i < face->num_charmaps && found == nullptr; ++i) {
    const FT_CharMap map = face->charmaps[i];
    if (map->platform_id == 3 && map->encoding_id == 10) found = map;
  }
  for (int i = 0; i < face->num_charmaps && found == nullptr; ++i) {
    const FT_CharMap map = face->charmaps[i];
    if ((map->platform_id == 3 && map->encoding_id == 1) || (map->platform_id == 3 && map->encoding_id == 0) ||
        (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0) {
      found = map;
    }
  }
  // With no match, the map FreeType chose when it opened the face stays in use.
  if (found != nullptr) FT_Set_Charmap(face, found);
}

// Copies one row of a rendered glyph as 256-level coverage.
void CopyCoverageRow(const FT_Bitmap& bitmap, unsigned row, std::uint8_t* out) {
  // The cast keeps the product signed, since a bitmap's pitch can be negative when its rows run
  // upwards.
  const unsigned char* in = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
  switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO:
      for (unsigned x = 0; x < bitmap.width; ++x) out[x] = (in[x / 8] & (0x80 >> (x % 8))) != 0 ? 255 : 0;
      break;
    case FT_PIXEL_MODE_GRAY2:
      for (unsigned x = 0; x < bitmap.width; ++x) {
        const unsigned level = (static_cast<unsigned>(in[x / 4] << (2 * (x % 4))) & 0xA0) >> 6;
        out[x] = level != 0 ? static_cast<std::uint8_t>(256 * level / 3 - 1) : 0;
      }
      break;
    case FT_PIXEL_MODE_GRAY4:
      for (unsigned x = 0; x < bitmap.width; ++x) {
        const unsigned level = (static_cast<unsigned>(in[x / 2] << (4 * (x % 2))) & 0xF0) >> 4;
        // Level 15 gives 255 and level 1 gives 16; level 0 is handled apart because 0 - 1 would
        // wrap to 255.
        out[x] = level != 0 ? static_cast<std::uint8_t>(256 * level / 15 - 1) : 0;
      }
      break;
    case FT_PIXEL_MODE_GRAY:
      std::memcpy(out, in, bitmap.width);
      break;
    default:
      // Colour and sub-pixel glyphs are not drawn: our fonts have none.
      break;
  }
}

}  // namespace

// A constructor that throws never reaches the destructor, so each failure below releases by hand
// what has been opened so far.
FontFace::FontFace(FT_LibraryRec_* library, const std::string& path, int size, bool synthesise_bold, int outline)
    : library_(library), outline_(std::max(0, outline)) {
  if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0 || face_ == nullptr) {
    face_ = nullptr;
    throw RenderError("The font " + path + " could not be opened");
  }
  if (!FT_IS_SCALABLE(face_)) {
    FT_Done_Face(face_);
    throw RenderError("The font " + path + " has no scalable glyphs");
  }
  SelectCharacterMap(face_);
  shaper_ = hb_ft_font_create(face_, nullptr);
  // Shaping must see the advances of the hinted glyphs that are drawn.
  hb_ft_font_set_load_flags(shaper_, kLoadFlags);
  // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a point
  // is a pixel. Size 20 is passed as 1280 in 26.6 units.
  if (FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(size) * 64, 0, 0) != 0) {
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
    throw RenderError("The font " + path + " cannot be drawn at size " + std::to_string(size));
  }
  // The shaper was created before the size was set, so it must be told to read the face's new
  // scale.
  hb_ft_font_changed(shaper_);
  const FT_Fixed scale = face_->size->metrics.y_scale;
  ascent_ = Ceil26(FT_MulFix(face_->ascender, scale));
  // The descender is normally negative, so subtracting it adds the depth below the baseline. The
  // sum is rounded once, which can give one pixel less than rounding both parts.
  height_ = Ceil26(FT_MulFix(face_->ascender - face_->descender, scale));
  line_skip_ = Ceil26(FT_MulFix(face_->height, scale));
  bold_ = synthesise_bold && (face_->style_flags & FT_STYLE_FLAG_BOLD) == 0;
  // A tenth of the pixel size, rounded down: 24 gives 2 pixels, and sizes below 10 give 0, which
  // leaves the glyphs unthickened.
  overhang_ = bold_ ? face_->size->metrics.y_ppem / 10 : 0;
  // The printable ASCII glyphs are made now, so that a counter reaching a digit it never showed
  // before does not make one in the middle of play.
  glyphs_.reserve(256);
  for (FT_ULong ch = ' '; ch <= '~'; ++ch) Image(FT_Get_Char_Index(face_, ch));
}

FontFace::~FontFace() {
  // The shaper goes first because it uses the face without owning it.
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);
}

// A glyph that fails to load keeps its zero box and is not tried again. References handed out stay
// valid as the map grows, because unordered_map does not move its elements.
FontFace::Glyph& FontFace::Find(std::uint32_t index) {
  if (const auto found = glyphs_.find(index); found != glyphs_.end()) return found->second;
  Glyph& glyph = glyphs_[index];
  // The layout box is the plain glyph's, even when the drawn one is outlined.
  if (FT_Load_Glyph(face_, index, kLoadFlags) == 0) {
    const FT_GlyphSlot slot = face_->glyph;
    GlyphBox& box = glyph.box;
    box = {slot->bitmap_left, slot->bitmap_top, static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
    // An all-zero bitmap box falls back on the outline metrics. With a bearing of 70 and a width
    // of 600, min_x is 1, max_x is 11 and the box is 10 wide.
    if (box.left == 0 && box.top == 0 && box.width == 0 && box.rows == 0) {
      const FT_Glyph_Metrics& metrics = slot->metrics;
      const int min_x = Floor26(metrics.horiBearingX);
      const int max_x = Ceil26(metrics.horiBearingX + metrics.width);
      const int max_y = Floor26(metrics.horiBearingY);
      const int min_y = max_y - Ceil26(metrics.height);
      box = {min_x, max_y, max_x - min_x, max_y - min_y};
    }
    box.width += overhang_;
  }
  return glyph;
}

const FontFace::GlyphBox& FontFace::Box(std::uint32_t index) { return Find(index).box; }

const FontFace::GlyphImage& FontFace::Image(std::uint32_t index) {
  Glyph& glyph = Find(index);
  if (!glyph.has_image) {
    LoadImage(index, glyph.image);
    // Set even when LoadImage gave up, so a failing glyph stays an empty image instead of being
    // retried on each draw.
    glyph.has_image = true;
  }
  return glyph.image;
}

void FontFace::LoadImage(std::uint32_t index, GlyphImage& image) {
  if (FT_Load_Glyph(face_, index, kLoadFlags | FT_LOAD_COLOR) != 0) return;
  const FT_GlyphSlot slot = face_->glyph;
  FT_Glyph stroked = nullptr;
  const FT_Bitmap* bitmap = nullptr;
  if ((outline_ > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) || slot->format == FT_GLYPH_FORMAT_BITMAP) {
    // This makes a separate copy of the glyph, which each exit from here on has to free.
    if (FT_Get_Glyph(slot, &stroked) != 0) return;
    if (outline_ > 0) {
      FT_Stroker stroker = nullptr;
      if (FT_Stroker_New(library_, &stroker) != 0) {
        FT_Done_Glyph(stroked);
        return;
      }
      // The radius is in 26.6 units, so an outline of 2 is passed as 128.
      FT_Stroker_Set(stroker, outline_ * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_Stroke(&stroked, stroker, 1);
      FT_Stroker_Done(stroker);
    }
    // On success the bitmap replaces the glyph in `stroked`; on failure the old glyph is still
    // there to be freed.
    if (FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
      FT_Done_Glyph(stroked);
      return;
    }
    const auto* bitmap_glyph = reinterpret_cast<FT_BitmapGlyph>(stroked);
    // This points inside `stroked`, which therefore must live until the rows have been copied.
    bitmap = &bitmap_glyph->bitmap;
    image.left = bitmap_glyph->left;
    image.top = bitmap_glyph->top;
  } else {
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    bitmap = &slot->bitmap;
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
  }
  const int plain_width = static_cast<int>(bitmap->width);
  image.width = plain_width + overhang_;
  // An empty glyph such as a space gets no rows, even though the overhang gives it a width.
  image.rows = plain_width == 0 ? 0 : static_cast<int>(bitmap->rows);
  image.coverage.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.rows), 0);
  for (int row = 0; row < image.rows; ++row) {
    std::uint8_t* out = image.coverage.data() + static_cast<long>(row) * image.width;
    CopyCoverageRow(*bitmap, static_cast<unsigned>(row), out);
    // Synthesised bold smears each row rightwards by the overhang, one pixel at a time.
    for (int pass = 1; pass <= overhang_; ++pass) {
      // Going right to left adds each neighbour's value from before this pass. With an overhang of
      // 2, the row 100 0 0 becomes 100 100 0, then 100 200 100; left to right, one pass would
      // spread 100 along the whole row.
      for (int x = image.width - 1; x > 0; --x) out[x] = static_cast<std::uint8_t>(std::min(255, out[x] + out[x - 1]));
    }
  }
  if (stroked != nullptr) FT_Done_Glyph(stroked);
}

}  // namespace engine
