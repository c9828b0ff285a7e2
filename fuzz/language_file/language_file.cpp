// A language file as a translator could break it: the text becomes data/lang/xx.json of a scratch
// data folder and the game switches to it, then every fixed text is put on screen the way the
// panels do, through the format that fills "{0}" and "{1}".

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/engine_services.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/memory_preferences.h"
#include "foundation/application_language.h"
#include "fuzz_support.h"
#include "support/test_folder.h"

namespace {

constexpr const char* kEnglish = R"({"Text_label_music": "Music", "Text_description_lv": "Lv. {0}"})";

class Languages {
 public:
  Languages() : engine_(Services()) {
    fuzz::SilenceLog();
    folder_.Write("data/lang/en.json", kEnglish);
    language_ = &engine_.CreateObject("language").AddComponent<ApplicationLanguage>(
        engine::DataFiles(folder_.Path() / "data"));
  }

  void Switch(std::string_view text) {
    folder_.Write("data/lang/xx.json", text);
    if (!language_->ChangeLanguage("xx")) return;
    std::string shown;
    for (const std::string_view key : ApplicationLanguage::FixedTextKeys()) {
      shown = engine::Format(language_->Localize(key), 12, "Wave 3");
    }
    for (int level = 0; level <= ApplicationLanguage::ItemNameCount + 1; ++level) {
      shown = ApplicationLanguage::GetItemName(level);
    }
    shown = ApplicationLanguage::GetRandomTipsGame() + ApplicationLanguage::GetRandomTitleNotification() +
            ApplicationLanguage::GetRandomDescriptionNotification();
    // Back to English, so the next input starts where a player would.
    fuzz::Require(language_->ChangeLanguage("en"), "English always loads");
  }

 private:
  static engine::EngineServices Services() {
    engine::EngineServices services;
    services.preferences = std::make_unique<engine::MemoryPreferences>();
    return services;
  }

  engine::test_support::TestFolder folder_;
  engine::Engine engine_;
  ApplicationLanguage* language_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Languages languages;
  languages.Switch(fuzz::AsText(data, size));
  return 0;
}
