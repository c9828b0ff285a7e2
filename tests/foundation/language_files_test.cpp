// The shipped language files against English: a translation that lacks a key shows the key on screen,
// one with a key English does not have is a typo nobody reads, and one that drops or renumbers a
// placeholder shows "{0}" or the wrong number to the player.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/application_language.h"
#include "foundation/language_enums.h"
#include "test_data_file.h"

namespace {

using Faults = std::vector<std::string>;

// The placeholders of a format text as engine::Format reads them: "{" digits "}", with the escaped
// braces "{{" and "}}" left out.
std::set<std::string> Placeholders(std::string_view text) {
  std::set<std::string> found;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (at + 1 < text.size() && (text[at] == '{' || text[at] == '}') && text[at + 1] == text[at]) {
      ++at;
      continue;
    }
    if (text[at] != '{') continue;
    std::size_t end = at + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) ++end;
    if (end > at + 1 && end < text.size() && text[end] == '}') {
      found.emplace(text.substr(at, end - at + 1));
      at = end;
    }
  }
  return found;
}

std::string Listed(const std::set<std::string>& placeholders) {
  if (placeholders.empty()) return "none";
  std::string text;
  for (const std::string& placeholder : placeholders) text += (text.empty() ? "" : " ") + placeholder;
  return text;
}

std::string Lines(const Faults& faults) {
  std::string text;
  for (const std::string& fault : faults) text += "\n  " + fault;
  return text;
}

// Each way file differs from English, one line per key, naming the file and the key.
Faults TranslationFaults(const std::string& file, const nlohmann::json& english, const nlohmann::json& translation) {
  if (!translation.is_object()) return {file + ": not a JSON object of texts"};
  Faults faults;
  for (const auto& [key, text] : english.items()) {
    const auto found = translation.find(key);
    if (found == translation.end()) {
      faults.push_back(file + ": lacks \"" + key + "\"");
    } else if (!found->is_string() || found->get<std::string>().empty()) {
      faults.push_back(file + ": \"" + key + "\" is not a text");
    } else if (Placeholders(found->get<std::string>()) != Placeholders(text.get<std::string>())) {
      faults.push_back(file + ": \"" + key + "\" has placeholders " + Listed(Placeholders(found->get<std::string>())) +
                       " where English has " + Listed(Placeholders(text.get<std::string>())));
    }
  }
  for (const auto& [key, text] : translation.items()) {
    if (!english.contains(key)) faults.push_back(file + ": \"" + key + "\" is no English key");
  }
  return faults;
}

// The keys the game reads that file lacks: every fixed text and every numbered entry of the lists (30
// plane names, and as many notification texts and tips as the scene asks for). Checked on English;
// the translations then have them by having exactly its keys.
Faults MissingReadKeys(const std::string& file, const nlohmann::json& texts) {
  std::vector<std::string> keys(ApplicationLanguage::FixedTextKeys().begin(), ApplicationLanguage::FixedTextKeys().end());
  const ApplicationLanguage::ListSizes sizes;
  const auto numbered = [&keys](const std::string& prefix, int count) {
    for (int n = 1; n <= count; ++n) keys.push_back(prefix + std::to_string(n));
  };
  numbered("Text_label_item_name_", ApplicationLanguage::ItemNameCount);
  numbered("Text_title_notification_", sizes.size_title_notification);
  numbered("Text_description_notification_", sizes.size_description_notification);
  numbered("Text_tips_game_", sizes.size_tips_game);
  Faults faults;
  for (const std::string& key : keys) {
    if (!texts.contains(key)) faults.push_back(file + ": lacks \"" + key + "\", which the game reads");
  }
  return faults;
}

std::vector<std::string> ShippedLanguageFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(engine::test_support::ShippedDataFolder() / "lang")) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(LanguageFileCheck, NamesTheFileAndKeyOfEachMissingExtraOrRenumberedText) {
  const nlohmann::json english = nlohmann::json::parse(
      R"({"Text_wave": "Wave {0}", "Text_lost": "Lost {0}% of {1}", "Text_music": "Music", "Text_sound": "Sound"})");
  const nlohmann::json translation = nlohmann::json::parse(
      R"({"Text_wave": "Vague {1}", "Text_lost": "{1} : {0} % perdus {{ok}}", "Text_sound": 3, "Text_musik": "Musique"})");
  EXPECT_EQ(TranslationFaults("fr.json", english, translation),
            (Faults{"fr.json: lacks \"Text_music\"", "fr.json: \"Text_sound\" is not a text",
                    "fr.json: \"Text_wave\" has placeholders {1} where English has {0}",
                    "fr.json: \"Text_musik\" is no English key"}));
  EXPECT_EQ(TranslationFaults("de.json", english, nlohmann::json::array()), Faults{"de.json: not a JSON object of texts"});
  EXPECT_EQ(Placeholders("{0}{{1}}{x}{12} {3"), (std::set<std::string>{"{0}", "{12}"}));
}

TEST(LanguageFiles, EveryShippedLanguageHasAFileAndEveryFileIsAShippedLanguage) {
  std::set<std::string> files;
  for (const std::string& name : ShippedLanguageFiles()) files.insert(name);
  std::set<std::string> languages;
  for (std::string_view code : LanguageEnums::LanguageKey) languages.insert(std::string(code) + ".json");
  EXPECT_EQ(files, languages);
  EXPECT_GE(languages.size(), 4u) << "English and at least three more";
}

TEST(LanguageFiles, EveryTranslationHasExactlyTheEnglishKeysAndPlaceholders) {
  const nlohmann::json english = nlohmann::json::parse(ReadDataFile("lang/en.json"));
  Faults faults = MissingReadKeys("en.json", english);
  for (const std::string& name : ShippedLanguageFiles()) {
    if (name == "en.json") continue;
    const Faults found = TranslationFaults(name, english, nlohmann::json::parse(ReadDataFile("lang/" + name)));
    faults.insert(faults.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

}  // namespace
