#include "engine/render/font_set.h"

#include "engine/render/font_locator.h"
#include "engine/render/render_error.h"

#include <SDL_ttf.h>

namespace engine {

FontSet::FontSet(const FontSearch& search) : path_(LocateFont(search)), bold_path_(BoldFaceBeside(path_)) {
  if (TTF_Init() != 0) throw RenderError(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

FontSet::~FontSet() {
  for (auto& [key, face] : faces_) TTF_CloseFont(face);
  TTF_Quit();
}

TTF_Font* FontSet::Face(int size, FontWeight weight, int outline) {
  const auto key = std::make_tuple(size, weight, outline);
  if (const auto found = faces_.find(key); found != faces_.end()) return found->second;
  const bool own_bold_file = weight == FontWeight::Bold && !bold_path_.empty();
  const std::string& file = own_bold_file ? bold_path_ : path_;
  TTF_Font* face = TTF_OpenFont(file.c_str(), size);
  if (face == nullptr) throw RenderError("The font " + file + " could not be opened: " + TTF_GetError());
  if (weight == FontWeight::Bold && !own_bold_file) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(face, outline);
  faces_.emplace(key, face);
  return face;
}

}  // namespace engine
