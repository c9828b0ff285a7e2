#pragma once
// The open faces of one font file, by size, weight and outline, opened on first use.

#include "engine/render/font_face.h"
#include "engine/render/text_style.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

struct FT_LibraryRec_;

namespace engine {

struct FontSearch;

class FontSet {
 public:
  // Finds the font file (see LocateFont) and starts FreeType; throws FontNotFound or RenderError.
  explicit FontSet(const FontSearch& search);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The face for `size` pixels and `weight`, drawing glyph outlines `outline` pixels wide when
  // above 0; throws RenderError when the file cannot be read.
  FontFace& Face(int size, FontWeight weight, int outline = 0);

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::string bold_path_;  // empty: bold is synthesised from the regular face
  FT_LibraryRec_* library_ = nullptr;
  std::map<std::tuple<int, FontWeight, int>, std::unique_ptr<FontFace>> faces_;
};

}  // namespace engine
