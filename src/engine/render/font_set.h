#pragma once
// The open faces of one font file, by size and weight, opened on first use.

#include "engine/render/text_style.h"

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontSearch;

class FontSet {
 public:
  // Finds the font file (see LocateFont) and starts SDL_ttf; throws FontNotFound or RenderError.
  explicit FontSet(const FontSearch& search);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The face for `size` pixels and `weight`, drawing glyph outlines `outline` pixels wide when
  // above 0; throws RenderError when the file cannot be read.
  TTF_Font* Face(int size, FontWeight weight, int outline = 0);

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::string bold_path_;  // empty: bold is synthesised from the regular face
  std::map<std::tuple<int, FontWeight, int>, TTF_Font*> faces_;
};

}  // namespace engine
