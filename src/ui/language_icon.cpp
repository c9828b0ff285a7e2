/*
 * Maps a language to the name of its icon art through a list of rows, which Generated fills with
 * the emblem names and GetIcon searches from the front.
 */
#include "ui/language_icon.h"

#include "ui/language_art.h"

LanguageIcon LanguageIcon::Generated() {
  using Id = LanguageEnums::LanguageId;
  return LanguageIcon({{Id::English, language_art::English},
                       {Id::Spanish, language_art::Spanish},
                       {Id::French, language_art::French},
                       {Id::German, language_art::German}});
}

const char* LanguageIcon::GetIcon(LanguageEnums::LanguageId id) const {
  for (const LanguageProperty& row : Rows_) {
    if (row.Id == id) return row.Icon;
  }
  return nullptr;
}
