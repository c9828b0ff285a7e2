#pragma once

#include "foundation/enum_keys.h"

// The languages the game ships, by language code. Each has its file data/lang/<code>.json.
struct LanguageEnums {
  enum class LanguageId : int { English = 0, Spanish = 1, French = 2, German = 3 };

  static constexpr std::array<std::string_view, 4> LanguageKey = {"en", "es", "fr", "de"};
  // Each language's name in that language, as the language picker lists it: a player looking for
  // their own language knows it by this name whatever language the game is in.
  static constexpr std::array<std::string_view, 4> LanguageName = {"English", "Español", "Français", "Deutsch"};

  // The language code of id.
  static constexpr std::string_view GetLanguageKey(LanguageId id) { return KeyOfId(LanguageKey, id); }
  // The name of id in its own language.
  static constexpr std::string_view GetLanguageName(LanguageId id) { return KeyOfId(LanguageName, id); }
  // The first language whose code equals language_code exactly; the first language when none does.
  static constexpr LanguageId GetLanguageId(std::string_view language_code) {
    return IdOfKey(LanguageKey, language_code, LanguageId{0});
  }
  // The language to start in. The device's own language is not consulted: the first code is used.
  static constexpr std::string_view GetLanguageDevice() { return LanguageKey[0]; }
  // The language used when a wanted one is missing.
  static constexpr std::string_view GetLanguageSupportDefault() { return LanguageKey[0]; }
};
