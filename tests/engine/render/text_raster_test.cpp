// The game renders its labels itself with FreeType and HarfBuzz; SDL_ttf rendered them before,
// and golden screenshots hold its pixels. Both render the same texts here, pixel for pixel.

#include "engine/render/text_raster.h"

#include "engine/render/font_locator.h"
#include "engine/render/font_set.h"
#include "engine/render/render_error.h"
#include "engine/render/surface_ptr.h"
#include "support/allocation_counter.h"
#include "support/test_folder.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
namespace {

// The labels as SDL_ttf made them: white glyphs, and for an outline, the white glyphs blended
// over the black outlined ones.
class TtfLabels {
 public:
  // The bold path is looked up from regular_, which is already set because it is declared before
  // bold_. TTF_Init is paired with the TTF_Quit in the destructor.
  explicit TtfLabels(std::string regular) : regular_(std::move(regular)), bold_(BoldFaceBeside(regular_)) {
    TTF_Init();
  }
  ~TtfLabels() {
    // The fonts must be closed before TTF_Quit, because they belong to the library that it shuts
    // down.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
  }
  TtfLabels(const TtfLabels&) = delete;
  TtfLabels& operator=(const TtfLabels&) = delete;

  // The label's pixels, or none when SDL_ttf renders nothing.
  std::vector<std::uint32_t> Render(const std::string& text, const TextStyle& style, int* width, int* height) {
    // A null surface becomes an empty vector and leaves width and height untouched, so a caller
    // must check for the empty result before using them.
    SurfacePtr surface(Glyphs(text, style, 0, {255, 255, 255, 255}));
    if (!surface) return {};
    if (style.outline > 0) {
      SurfacePtr outlined(Glyphs(text, style, style.outline, {0, 0, 0, 255}));
      // The outlined surface is larger by the outline on each side, so the white glyphs start that
      // far in: with an outline of 2 they are placed at (2, 2). The blit takes only the position
      // from this rectangle.
      SDL_Rect at{style.outline, style.outline, surface->w, surface->h};
      // Blending lets the soft edges of the white glyphs mix with the black beneath them, where a
      // plain copy would overwrite it.
      SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(surface.get(), nullptr, outlined.get(), &at);
      surface = std::move(outlined);
    }
    *width = surface->w;
    *height = surface->h;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
      // The pitch counts bytes and may be larger than the visible row, so rows are found by pitch
      // and copied by width. The result is packed, with pixel (x, y) at y * width + x.
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                               y * surface->pitch);
      pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
  }

 private:
  TTF_Font* Font(int size, FontWeight weight, int outline) {
    // The outline is part of the key because it is a setting of the font object itself: the white
    // and the black pass of one label each keep their own font and never switch it back and forth.
    const auto key = std::make_tuple(size, weight, outline);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    // Bold text uses the bold file when there is one. Otherwise the regular face is opened and
    // SDL_ttf thickens it.
    const bool own_bold = weight == FontWeight::Bold && !bold_.empty();
    TTF_Font* font = TTF_OpenFont((own_bold ? bold_ : regular_).c_str(), size);
    if (weight == FontWeight::Bold && !own_bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, font);
    return font;
  }
  SDL_Surface* Glyphs(const std::string& text, const TextStyle& style, int outline, SDL_Color color) {
    TTF_Font* font = Font(style.size, style.weight, outline);
    if (style.wrap_width <= 0) return TTF_RenderUTF8_Blended(font, text.c_str(), color);
    const int align = style.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                      : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_CENTER;
    // The alignment is also stored in the font but is not part of the key, so it is set again
    // before each wrapped render, or a label would inherit the alignment of the one before.
    TTF_SetFontWrappedAlign(font, align);
    // The outlined pass gets room for its border on both sides: a wrap width of 440 with an
    // outline of 2 becomes 444, while the white pass, called with outline 0, stays at 440.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(style.wrap_width + 2 * outline));
  }

  std::string regular_;
  std::string bold_;
  std::map<std::tuple<int, FontWeight, int>, TTF_Font*> fonts_;
};

struct LabelCase {
  std::string text;
  TextStyle style;
};

// Renders each case both ways and compares sizes first, then pixels. Where SDL_ttf renders
// nothing, the raster has to throw RenderError.
void ExpectSamePixels(FontSearch search, const std::vector<LabelCase>& cases) {
  FontSet fonts(search);
  TextRaster raster(fonts);
  // The reference opens the very file that the FontSet found, since two different faces could
  // never match pixel for pixel.
  TtfLabels ttf(fonts.Path());
  for (const LabelCase& each : cases) {
    SCOPED_TRACE("\"" + each.text + "\" size " + std::to_string(each.style.size));
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> expected = ttf.Render(each.text, each.style, &width, &height);
    if (expected.empty()) {
      EXPECT_THROW(raster.Render(each.text, each.style), RenderError);
      continue;
    }
    const LabelPixels ours = raster.Render(each.text, each.style);
    // These are assertions that stop the function, because the loop below indexes both buffers
    // with one width and height and would read out of bounds if the sizes differed.
    ASSERT_EQ(ours.width, width);
    ASSERT_EQ(ours.height, height);
    int differing = 0;
    // The differences are summed first, so a bad label reports one failure with a count instead of
    // one for each pixel.
    for (int i = 0; i < width * height; ++i) differing += ours.pixels[i] != expected[static_cast<std::size_t>(i)] ? 1 : 0;
    EXPECT_EQ(differing, 0);
  }
}

const TextStyle kPlain{.size = 20};
const TextStyle kCounter{.size = 32, .weight = FontWeight::Bold, .outline = 2};
const TextStyle kBold{.size = 22, .weight = FontWeight::Bold};
// This style and kToast leave the alignment at its default, while kNotice sets left and kRight
// sets right.
const TextStyle kBanner{.size = 26, .weight = FontWeight::Bold, .wrap_width = 440, .outline = 2};
const TextStyle kNotice{.size = 24, .weight = FontWeight::Bold, .wrap_width = 160, .align = TextAlign::Left, .outline = 2};
const TextStyle kToast{.size = 22, .wrap_width = 200};
const TextStyle kRight{.size = 18, .wrap_width = 150, .align = TextAlign::Right};

TEST(TextRaster, LinesMatchSdlTtf) {
  ExpectSamePixels({}, {
                           {"Coins: 1.25M", kPlain},
                           {"$1200K", kCounter},
                           {"$784.1M/sec", kCounter},
                           {"600/1001", kBold},
                           {"Lucky wheel", kBold},
                           {"office affluent fjord", kPlain},  // ligatures
                           {"AVAWAY To Ty", kCounter},         // kerning
                           {"Ärger über Öl, café, niño", kPlain},
                           {"→ ★ ♥ 😀", kPlain},               // missing glyphs draw as boxes
                           {" ", kPlain},
                           {"tab\tand\nnewline", kPlain},
                           {"broken \xff\xfe utf-8 \xc3", kPlain},
                           {"j(g)y", {.size = 60, .outline = 3}},  // glyphs reaching out of the line's box
                           {"\xe2\x80\x8b", kPlain},               // a zero-width space renders nothing
                       });
}

// One sentence runs through wrap widths of 440, 160, 200 and 150, so its line breaks and alignment
// are compared under different conditions.
TEST(TextRaster, WrappedTextsMatchSdlTtf) {
  const std::string tip = "Merge two planes of the same level to build a better one";
  ExpectSamePixels({}, {
                           {tip, kBanner},
                           {tip, kNotice},
                           {tip, kToast},
                           {tip, kRight},
                           {"Short", kNotice},  // one uncut line on the left keeps its width
                           {"Short", kBanner},
                           {"Line one\nLine two\n", kToast},
                           {"Averyveryverylongwordthatdoesnotfit at all", kNotice},
                           {"two  spaces   and a\ttab", kRight},
                           {"\nstarts with a newline", kToast},
                       });
}

TEST(TextRaster, SynthesisedBoldMatchesSdlTtf) {
  // A regular face with no bold file beside it is thickened for bold text.
  const test_support::TestFolder folder;
  const std::filesystem::path regular = folder.Path() / "Face.ttf";
  // The face is copied alone into the test's folder, so no bold file can be found beside it and
  // the bold has to be synthesised.
  std::filesystem::copy_file(LocateFont({}), regular);
  ExpectSamePixels({.preferred = regular.string()}, {{"Bold 42!", kBold}, {"$1200K", kCounter}, {"Merge two planes", kNotice}});
}

TEST(TextRaster, ANewTextOfKnownGlyphsRendersWithoutAllocating) {
  FontSet fonts(FontSearch{});
  TextRaster raster(fonts);
  raster.Render("$1200K", kCounter);  // the faces open and the memory grows to a label's size
  const test_support::AllocationCounter allocations;
  // The loop runs from "$1201K" to "$1299K", so it also brings digits that the first text lacks,
  // and these must not allocate either. Each text is as long as the first one.
  for (int coins = 1201; coins < 1300; ++coins) raster.Render("$" + std::to_string(coins) + "K", kCounter);
  EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace engine
