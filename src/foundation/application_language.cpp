/*
 * Loads a language in two steps: ReadLanguageFile parses a file into the key table, then
 * LoadLanguage copies that table into the static texts and announces the change. A failed read
 * leaves the table alone, so the second step runs only after a successful first. Start-up may fall
 * back to another language, while a switch asked for by the player either succeeds or changes
 * nothing.
 */
#include "foundation/application_language.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "foundation/action_manager_extension.h"
#include "foundation/player_data.h"

namespace {

constexpr std::string_view LanguageFolder = "lang";
constexpr std::string_view LanguageExtension = ".json";

#define SQUADRON_KEY_NAME(key) std::string_view(#key),
// Built from the same key list that declares the static texts and fills them in LoadLanguage, so
// the three cannot drift apart.
constexpr std::array FixedKeys = {SQUADRON_FIXED_TEXT_KEYS(SQUADRON_KEY_NAME)};
#undef SQUADRON_KEY_NAME

// Pins the number of keys: adding or removing one stops the build until this count is changed too.
static_assert(FixedKeys.size() == 139);

std::string FilePath(std::string_view code) {
  return std::string(LanguageFolder) + "/" + std::string(code) + std::string(LanguageExtension);
}

const std::string& RandomEntry(const std::vector<std::string>& list) {
  // The result is a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  if (list.empty()) return none;
  const int index = engine::RandomOf(engine::LiveEngine()).Range(0, static_cast<int>(list.size()));
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

ApplicationLanguage::ApplicationLanguage(engine::DataFiles files, ListSizes sizes)
    : Files_(std::move(files)), Sizes_(sizes) {}

std::span<const std::string_view> ApplicationLanguage::FixedTextKeys() { return FixedKeys; }

void ApplicationLanguage::Awake() {
  Singleton::Awake();
  // A second instance stops here, before it could reload the shared static texts.
  if (!IsInstance()) return;
  // A fallback leaves the saved language as it is, so the player's choice is tried again at the
  // next start.
  if (ReadWithFallback(PlayerData::DefaultLanguage)) LoadLanguage();
}

bool ApplicationLanguage::ChangeLanguage(std::string_view language_Code) {
  if (!ReadLanguageFile(language_Code)) return false;
  // This posts RefreshLanguage before the saved language changes below: a listener that runs
  // during the post finds the new code in CurrentLanguage, but still the old one in
  // PlayerData::DefaultLanguage.
  LoadLanguage();
  PlayerData::DefaultLanguage = std::string(language_Code);
  PlayerData::SaveDefaultLanguage();
  return true;
}

bool ApplicationLanguage::ChangeLanguage(LanguageEnums::LanguageId id) {
  return ChangeLanguage(LanguageEnums::GetLanguageKey(id));
}

void ApplicationLanguage::LoadLanguage() {
  int missing = 0;
  std::string_view firstMissing;
  // Counts the gaps while it looks texts up, so a file with many of them gives one log line
  // instead of one per key. The numbered lists further down are not counted.
  const auto text = [&](std::string_view key) {
    if (!Table_.contains(key)) {
      if (missing++ == 0) firstMissing = key;
    }
    return Localize(key);
  };
#define SQUADRON_LOAD_TEXT(key) key = text(#key);
  SQUADRON_FIXED_TEXT_KEYS(SQUADRON_LOAD_TEXT)
#undef SQUADRON_LOAD_TEXT
  if (missing > 0) {
    engine::LogWarning("Language \"{0}\" lacks {1} fixed texts, the first \"{2}\"", Code_, missing, firstMissing);
  }
  Text_label_item_name = NumberedTexts("Text_label_item_name_", ItemNameCount);
  Text_title_notification = NumberedTexts("Text_title_notification_", Sizes_.size_title_notification);
  Text_description_notification = NumberedTexts("Text_description_notification_", Sizes_.size_description_notification);
  Text_tips_game = NumberedTexts("Text_tips_game_", Sizes_.size_tips_game);
  // Posted last, so that listeners find every text and list already replaced.
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshLanguage);
}

int ApplicationLanguage::GetSizeLanguage() const { return static_cast<int>(GetSupportLanguage().size()); }

std::vector<std::string> ApplicationLanguage::GetSupportLanguage() const {
  std::vector<std::string> codes;
  for (std::string_view code : LanguageEnums::LanguageKey) {
    // Only the file's existence is checked, not its content, so ChangeLanguage can still return
    // false for a code listed here.
    if (Files_.Exists(FilePath(code))) codes.emplace_back(code);
  }
  return codes;
}

std::string ApplicationLanguage::Localize(std::string_view key) const {
  const auto found = Table_.find(key);
  return found != Table_.end() ? found->second : std::string(key);
}

const std::string& ApplicationLanguage::GetItemName(int level) {
  static const std::string none;
  // The list is empty until a language has loaded, so the test uses its real size and not
  // ItemNameCount.
  if (level < 1 || level > static_cast<int>(Text_label_item_name.size())) return none;
  return Text_label_item_name[static_cast<std::size_t>(level - 1)];
}

const std::string& ApplicationLanguage::GetRandomTitleNotification() { return RandomEntry(Text_title_notification); }

const std::string& ApplicationLanguage::GetRandomDescriptionNotification() {
  return RandomEntry(Text_description_notification);
}

const std::string& ApplicationLanguage::GetRandomTipsGame() { return RandomEntry(Text_tips_game); }

bool ApplicationLanguage::ReadLanguageFile(std::string_view code) {
  nlohmann::json file;
  try {
    if (Files_.Exists(FilePath(code))) file = Files_.ReadJson(FilePath(code));
  } catch (const engine::DataFileError& error) {
    // A code that is no file name, or a file that is not JSON: said apart from the line below so that
    // a translator finds the broken line.
    engine::LogWarning("{0}", error.what());
  }
  // A missing file and a failed parse both leave the value null, which is no object, so they end
  // here as well as a file holding, say, an array.
  if (!file.is_object()) {
    engine::LogError("Failed to load language: {0}", code);
    return false;
  }
  std::map<std::string, std::string, std::less<>> table;
  for (const auto& [key, value] : file.items()) {
    // Values that are not strings are skipped, and their keys then read as missing.
    if (value.is_string()) table.emplace(key, value.get<std::string>());
  }
  // The old table is replaced only once the new one is complete, so every failure above keeps the
  // current language.
  Table_ = std::move(table);
  Code_ = std::string(code);
  return true;
}

bool ApplicationLanguage::ReadWithFallback(std::string_view code) {
  if (ReadLanguageFile(code)) return true;
  const std::string_view fallback = LanguageEnums::GetLanguageSupportDefault();
  // When code is already the fallback, reading it again would only fail and log a second time.
  return code != fallback && ReadLanguageFile(fallback);
}

std::vector<std::string> ApplicationLanguage::NumberedTexts(std::string_view prefix, int count) const {
  std::vector<std::string> texts;
  // A negative count cast to an unsigned size would ask for an enormous reserve; clamped to 0 it
  // gives an empty list, as the loop then does not run.
  texts.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int n = 1; n <= count; ++n) texts.push_back(Localize(std::string(prefix) + std::to_string(n)));
  return texts;
}
