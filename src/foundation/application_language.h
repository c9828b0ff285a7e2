#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data_files.h"
#include "foundation/fixed_text_keys.h"
#include "foundation/language_enums.h"
#include "foundation/singleton.h"

// Scene data of ApplicationLanguage: how many numbered entries each list has in the language files.
struct LanguageListSizes {
  int size_title_notification = 3;
  int size_description_notification = 3;
  int size_tips_game = 6;
};

// The localised texts: every on-screen text is read from a static text named as its key.
//
// Language files are data/lang/<code>.json, one flat object of key -> text:
//   {"Text_label_music": "Music", "Text_description_require_level": "Reach level {0} first", ...}
// with the numbered lists as "Text_label_item_name_1".."_30", "Text_title_notification_1".., and so on.
// Format texts keep their "{0}" for engine::Format.
//
// When created it loads the saved language (PlayerData::DefaultLanguage). A language whose file is
// missing or broken logs "Failed to load language: " and the code and falls back to English, so the
// game always has words; when English fails too the texts stay as they were (empty at the first load).
// A key the file lacks reads as the key itself, so a gap shows on screen instead of a blank.
class ApplicationLanguage final : public Singleton<ApplicationLanguage> {
 public:
  using ListSizes = LanguageListSizes;

  // files: the game's data folder.
  explicit ApplicationLanguage(engine::DataFiles files, ListSizes sizes = {});

#define SQUADRON_DECLARE_TEXT(key) static inline std::string key;
  SQUADRON_FIXED_TEXT_KEYS(SQUADRON_DECLARE_TEXT)
#undef SQUADRON_DECLARE_TEXT

  static constexpr int ItemNameCount = 30;
  static inline std::vector<std::string> Text_label_item_name;  // plane levels 1..30 at 0..29
  static inline std::vector<std::string> Text_title_notification;
  static inline std::vector<std::string> Text_description_notification;
  static inline std::vector<std::string> Text_tips_game;

  // Every fixed key, in the order of the language file format.
  static std::span<const std::string_view> FixedTextKeys();

  void Awake() override;

  // Switches to the language of language_Code, then saves it as the player's language. False, with the
  // texts and the saved language unchanged, when its file cannot be loaded.
  bool ChangeLanguage(std::string_view language_Code);
  // The same by id (LanguageEnums::GetLanguageKey).
  bool ChangeLanguage(LanguageEnums::LanguageId id);
  // Copies the loaded table into the static texts and lists, then posts ActionID::RefreshLanguage so
  // that open panels rewrite their labels.
  void LoadLanguage();

  // The number of LanguageEnums languages whose file is in data/lang.
  int GetSizeLanguage() const;
  // Their codes, in LanguageEnums order (English first). A file of a language LanguageEnums does not
  // know is left out: the picker would have no name for it.
  std::vector<std::string> GetSupportLanguage() const;
  // The code of the loaded table ("" before any loaded).
  const std::string& CurrentLanguage() const { return Code_; }

  // The loaded table's text for any key; the key itself when the table lacks it.
  std::string Localize(std::string_view key) const;

  // The name of plane level level (from 1); "" outside 1..30.
  static const std::string& GetItemName(int level);
  // A uniformly random entry of the list (engine random); "" when the list is empty.
  static const std::string& GetRandomTitleNotification();
  static const std::string& GetRandomDescriptionNotification();
  static const std::string& GetRandomTipsGame();

 private:
  // Reads data/lang/<code>.json into Table_; false, with a log line, when it cannot.
  bool ReadLanguageFile(std::string_view code);
  // Reads code, or English when code fails; false when nothing could be read.
  bool ReadWithFallback(std::string_view code);
  std::vector<std::string> NumberedTexts(std::string_view prefix, int count) const;

  engine::DataFiles Files_;
  ListSizes Sizes_;
  std::map<std::string, std::string, std::less<>> Table_;
  std::string Code_;
};
