#pragma once

#include "foundation/enum_keys.h"

// The languages the game ships, by language code.
struct LanguageEnums {
  enum class LanguageId : int { English = 0 };

  static constexpr std::array<std::string_view, 1> LanguageKey = {"en"};

  // The language code of id.
  static constexpr std::string_view GetLanguageKey(LanguageId id) { return KeyOfId(LanguageKey, id); }
  // The first language whose code equals language_code exactly; the first language when none does.
  static constexpr LanguageId GetLanguageId(std::string_view language_code) {
    return IdOfKey(LanguageKey, language_code, LanguageId{0});
  }
  // The language to start in. The device's own language is not consulted: the first code is used.
  static constexpr std::string_view GetLanguageDevice() { return LanguageKey[0]; }
  // The language used when a wanted one is missing.
  static constexpr std::string_view GetLanguageSupportDefault() { return LanguageKey[0]; }
};
