/*
 * Checks how the language component loads a JSON file of texts into static strings, falls back to
 * English, changes language and saves the choice. The fixture loads the saved state and registers
 * a refresh counter before a test creates the component, because creating it already loads a
 * language. Tests either write language files into a folder of their own or point the component at
 * the shipped data. The static texts outlast a component, so some tests first overwrite the one
 * whose change they want to see.
 */
#include "foundation/application_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "support/test_folder.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/player_data.h"
#include "test_data_file.h"
#include "test_engine.h"

namespace {

using engine::test_support::TestFolder;

TEST(EnglishLanguageFile, HoldsEveryFixedTextEveryListEntryAndTheFormats) {
  const nlohmann::json file = nlohmann::json::parse(ReadDataFile("lang/en.json"));
  // A missing, non-text or empty entry comes back as an empty string, so the checks below catch
  // the three alike.
  const auto text = [&file](const std::string& key) {
    const auto found = file.find(key);
    return found != file.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  // Pins the number of fixed texts; the count of 138 missing ones in the French test below depends
  // on it.
  ASSERT_EQ(ApplicationLanguage::FixedTextKeys().size(), 139u);
  for (std::string_view key : ApplicationLanguage::FixedTextKeys()) {
    EXPECT_FALSE(text(std::string(key)).empty()) << key;
  }
  const ApplicationLanguage::ListSizes sizes;
  const auto numbered = [&](const std::string& prefix, int count) {
    for (int n = 1; n <= count; ++n) EXPECT_FALSE(text(prefix + std::to_string(n)).empty()) << prefix << n;
  };
  numbered("Text_label_item_name_", ApplicationLanguage::ItemNameCount);
  numbered("Text_title_notification_", sizes.size_title_notification);
  numbered("Text_description_notification_", sizes.size_description_notification);
  numbered("Text_tips_game_", sizes.size_tips_game);
  // A value is put in place of {0}, so a text without the mark would have nowhere to show it. The
  // lost-wave text is checked for {1}, its second slot.
  for (const char* format :
       {"Text_description_earning_each_sec", "Text_description_require_level", "Text_description_add_seconds",
        "Text_description_lv", "Text_description_new_wave", "Text_description_mission_merge", "Text_label_get"}) {
    EXPECT_NE(text(format).find("{0}"), std::string::npos) << format;
  }
  EXPECT_NE(text("Text_description_wave_lost").find("{1}"), std::string::npos);
}

class ApplicationLanguageTest : public testing::Test {
 protected:
  // Order matters: the component reads the saved language when it is created and posts
  // RefreshLanguage once it has loaded, so the saved state and the listener must both be there
  // first.
  void SetUp() override {
    PlayerData::Load();
    engine::CreateObject(test.engine, "actions").AddComponent<ActionEventDispatcher>().RegisterEvent(
        ActionEnums::ActionID::RefreshLanguage, this, [this](const engine::Payload&) { ++refreshes; });
  }

  void WriteEnglish() { data.Write("lang/en.json", ReadDataFile("lang/en.json")); }

  ApplicationLanguage& Create() { return CreateIn(data.Path()); }
  ApplicationLanguage& CreateIn(const std::filesystem::path& folder) {
    return engine::CreateObject(test.engine, "language").AddComponent<ApplicationLanguage>(engine::DataFiles(folder));
  }

  TestEngine test;
  TestFolder data;
  int refreshes = 0;
};

TEST_F(ApplicationLanguageTest, LoadsTheSavedLanguageIntoTheTextsAndTellsThePanels) {
  WriteEnglish();
  ApplicationLanguage& language = Create();
  EXPECT_EQ(language.CurrentLanguage(), "en");
  EXPECT_EQ(ApplicationLanguage::Text_label_music, "Music");
  EXPECT_EQ(ApplicationLanguage::Text_description_require_level, language.Localize("Text_description_require_level"));
  EXPECT_EQ(ApplicationLanguage::Text_label_item_name.size(), 30u);
  // Item numbers start at 1: 1 and 30 are the ends of the list, while 0 and 31 give an empty name
  // instead of reading outside it.
  EXPECT_EQ(ApplicationLanguage::GetItemName(1), language.Localize("Text_label_item_name_1"));
  EXPECT_EQ(ApplicationLanguage::GetItemName(30), language.Localize("Text_label_item_name_30"));
  EXPECT_EQ(ApplicationLanguage::GetItemName(0), "");
  EXPECT_EQ(ApplicationLanguage::GetItemName(31), "");
  const std::string& tip = ApplicationLanguage::GetRandomTipsGame();
  EXPECT_NE(std::find(ApplicationLanguage::Text_tips_game.begin(), ApplicationLanguage::Text_tips_game.end(), tip),
            ApplicationLanguage::Text_tips_game.end());
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(language.GetSupportLanguage(), std::vector<std::string>{"en"});
}

TEST_F(ApplicationLanguageTest, AMissingOrBrokenLanguageFileFallsBackToEnglish) {
  WriteEnglish();
  data.Write("lang/de.json", "{\"Text_label_music\": ");
  // One code has no file, one has a file cut off before its value, and one is a path rather than a
  // plain code. The three end in English, with the error naming the code that was asked for.
  for (const char* code : {"xx", "de", "../en"}) {
    PlayerData::DefaultLanguage = code;
    // Emptied so that the English label can only come from this round's load, not from the round
    // before.
    ApplicationLanguage::Text_label_music.clear();
    const engine::LogCapture log;
    ApplicationLanguage& language = Create();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Failed to load language: ") + code)) << code;
    EXPECT_EQ(language.CurrentLanguage(), "en") << code;
    EXPECT_EQ(ApplicationLanguage::Text_label_music, "Music") << code;
    EXPECT_EQ(PlayerData::DefaultLanguage, code) << "the saved choice is kept for a later build that has it";
    engine::Destroy(language.gameObject());
    engine::Step(test.engine, 0.1f);
  }
}

TEST_F(ApplicationLanguageTest, WithNoLanguageFileAtAllTheTextsStayAsTheyWere) {
  // A static string, so it keeps this value unless a load writes to it.
  ApplicationLanguage::Text_label_music = "as before";
  const engine::LogCapture log;
  ApplicationLanguage& language = Create();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load language: en"));
  EXPECT_EQ(ApplicationLanguage::Text_label_music, "as before");
  EXPECT_EQ(language.CurrentLanguage(), "");
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(language.GetSizeLanguage(), 0);
}

TEST_F(ApplicationLanguageTest, ChangingTheLanguageRewritesTheTextsAndSavesTheChoice) {
  WriteEnglish();
  // Of the 139 fixed texts this file supplies one, the music label: the item name belongs to a
  // list, and the sound label is a number, not text. That leaves the 138 reported below.
  data.Write("lang/fr.json",
             R"({"Text_label_music": "Musique", "Text_label_item_name_2": "Biplan", "Text_label_sound": 3})");
  ApplicationLanguage& language = Create();
  EXPECT_EQ(language.GetSupportLanguage(), (std::vector<std::string>{"en", "fr"}));

  const engine::LogCapture log;
  EXPECT_TRUE(language.ChangeLanguage("fr"));
  EXPECT_EQ(ApplicationLanguage::Text_label_music, "Musique");
  EXPECT_EQ(ApplicationLanguage::GetItemName(2), "Biplan");
  EXPECT_EQ(ApplicationLanguage::Text_label_sound, "Text_label_sound") << "a missing or non-text entry shows its key";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Language \"fr\" lacks 138 fixed texts"));
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(test.store->GetString("PlayerLanguage"), "fr");

  EXPECT_FALSE(language.ChangeLanguage("de"));
  EXPECT_EQ(ApplicationLanguage::Text_label_music, "Musique");
  EXPECT_EQ(PlayerData::DefaultLanguage, "fr");
  EXPECT_TRUE(language.ChangeLanguage(LanguageEnums::LanguageId::English));
  EXPECT_EQ(ApplicationLanguage::Text_label_music, "Music");
  EXPECT_EQ(test.store->GetString("PlayerLanguage"), "en");
}

TEST_F(ApplicationLanguageTest, TheShippedLanguagesSwitchTheTextsAndAnUnknownCodeGetsEnglish) {
  const nlohmann::json english = nlohmann::json::parse(ReadDataFile("lang/en.json"));
  const nlohmann::json french = nlohmann::json::parse(ReadDataFile("lang/fr.json"));
  // The shipped folder has no file for this saved code, so creation falls back to English and
  // counts as the first of the two refreshes expected below.
  PlayerData::DefaultLanguage = "pt";
  ApplicationLanguage& language = CreateIn(engine::test_support::ShippedDataFolder());
  EXPECT_EQ(language.CurrentLanguage(), "en");
  EXPECT_EQ(ApplicationLanguage::Text_label_settings, english.at("Text_label_settings"));
  EXPECT_EQ(language.GetSupportLanguage(), (std::vector<std::string>{"en", "es", "fr", "de"}));

  EXPECT_TRUE(language.ChangeLanguage("fr"));
  EXPECT_EQ(ApplicationLanguage::Text_label_settings, french.at("Text_label_settings"));
  // Differing from the English text shows that the string was rewritten and not left over from the
  // start.
  EXPECT_NE(ApplicationLanguage::Text_label_settings, english.at("Text_label_settings"));
  EXPECT_EQ(ApplicationLanguage::GetItemName(3), french.at("Text_label_item_name_3"));
  EXPECT_NE(ApplicationLanguage::GetItemName(3), english.at("Text_label_item_name_3"));
  EXPECT_EQ(refreshes, 2) << "open panels are told to rewrite their labels";
  EXPECT_EQ(test.store->GetString("PlayerLanguage"), "fr");

  EXPECT_FALSE(language.ChangeLanguage("pt")) << "a code with no file changes nothing";
  EXPECT_EQ(language.CurrentLanguage(), "fr");
  // An unknown code maps to the English id, so going through the id would switch to English where
  // the code itself is refused.
  EXPECT_EQ(LanguageEnums::GetLanguageId("pt"), LanguageEnums::LanguageId::English);
  EXPECT_TRUE(language.ChangeLanguage(LanguageEnums::LanguageId::German));
  EXPECT_EQ(language.CurrentLanguage(), "de");
}

}  // namespace
