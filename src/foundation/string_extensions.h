#pragma once

#include <string>
#include <string_view>

// Texts by key for the keys the game reads beyond ApplicationLanguage's fixed ones.
struct StringExtensions {
  // The loaded language's text for key; the key itself when the language lacks it or no language is
  // in the scene, so that a gap shows on screen instead of a blank.
  static std::string Localize(std::string_view key);
};
