#pragma once

#include <vector>

#include "foundation/language_enums.h"

// One row of LanguageIcon: a language and the art of its icon.
struct LanguageProperty {
  LanguageEnums::LanguageId Id = LanguageEnums::LanguageId::English;
  const char* Icon = nullptr;  // a registered art name
};

// The icon of each language, as the settings dialog and the language picker show it.
class LanguageIcon {
 public:
  explicit LanguageIcon(std::vector<LanguageProperty> rows) : Rows_(std::move(rows)) {}

  // The generated emblems of RegisterLanguageArt, one for every language the game ships.
  static LanguageIcon Generated();

  // The icon of the first row with id; nullptr when no row has it.
  const char* GetIcon(LanguageEnums::LanguageId id) const;

  const std::vector<LanguageProperty>& Rows() const { return Rows_; }

 private:
  std::vector<LanguageProperty> Rows_;
};
