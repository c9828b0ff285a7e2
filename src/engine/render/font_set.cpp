/*
 * Resolves the font paths once, then opens faces on demand and keeps them until the set is
 * destroyed, so returned references last as long.
 */
#include "engine/render/font_set.h"

#include "engine/render/font_locator.h"
#include "engine/render/render_error.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

// `path_` is declared before `bold_path_`, so it is ready when BoldFaceBeside reads it.
FontSet::FontSet(const FontSearch& search) : path_(LocateFont(search)), bold_path_(BoldFaceBeside(path_)) {
  if (FT_Init_FreeType(&library_) != 0) throw RenderError("FreeType could not start");
}

FontSet::~FontSet() {
  faces_.clear();  // faces go before their library
  FT_Done_FreeType(library_);
}

FontFace& FontSet::Face(int size, FontWeight weight, int outline) {
  const auto key = std::make_tuple(size, weight, outline);
  if (const auto found = faces_.find(key); found != faces_.end()) return *found->second;
  const bool bold = weight == FontWeight::Bold;
  const bool own_bold_file = bold && !bold_path_.empty();
  // Thickening is requested just when bold is wanted and no bold file exists.
  auto face = std::make_unique<FontFace>(library_, own_bold_file ? bold_path_ : path_, size, bold && !own_bold_file,
                                         outline);
  return *faces_.emplace(key, std::move(face)).first->second;
}

}  // namespace engine
