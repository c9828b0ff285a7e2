/*
 * Runs the language picker: builds a button for each supported language, keeps the current one
 * marked and switches language on a tap. InitButton fills ListLanguages_, and InstanceId is an
 * index into that list, so the buttons must be made before EnableHud can find the language in use.
 * Choose changes the language through the service first, and only on success moves the mark and
 * rewrites the title.
 */
#include "ui/ui_language_manager.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/language_enums.h"
#include "foundation/player_data.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/language_icon.h"
#include "ui/sound_manager_extension.h"

void UILanguageManager::EnableHud() {
  Frame_->Open(*this);
  // The language may have changed elsewhere since the picker was last shown.
  for (std::size_t index = 0; index < ListLanguages_.size(); ++index) {
    // If no button matches the saved language, InstanceId keeps its earlier value.
    if (ListLanguages_[index].code == PlayerData::DefaultLanguage) InstanceId = static_cast<int>(index);
  }
  RefreshItem();
  RefreshLanguage();
}

void UILanguageManager::DisableHud() { Frame_->Close(*this); }

void UILanguageManager::Close() {
  DisableHud();
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
}

// Appends to ListLanguages_, so a second call would add a second set of buttons below the first.
void UILanguageManager::InitButton(float rowSpacing) {
  const ApplicationLanguage* language = ApplicationLanguage::InstanceAwake();
  if (language == nullptr || GroupButtonLanguage_ == nullptr || !TransformButtonLanguage_) {
    engine::LogWarning("UILanguageManager > InitButton(), log: no language service or button template");
    return;
  }
  // The template is a builder, not an object in the scene: nothing is left to hide.
  for (const std::string& code : language->GetSupportLanguage()) {
    LanguageButton made = TransformButtonLanguage_(*GroupButtonLanguage_);
    made.code = code;
    engine::Transform& placed = made.button->transform();
    // The list's size before the push is the new row's number: with a spacing of -80 the first
    // three buttons stand at 0, -80 and -160.
    placed.SetLocalPosition({0.0f, rowSpacing * static_cast<float>(ListLanguages_.size())});
    const LanguageEnums::LanguageId id = LanguageEnums::GetLanguageId(code);
    if (auto* flag = placed.Find("Icon")) {
      // A language without an icon keeps the art the template gave it.
      if (const char* icon = LanguageIcon_->GetIcon(id)) flag->gameObject().GetComponent<engine::Image>()->art.Set(icon);
    }
    if (auto* name = placed.Find("Name")) name->gameObject().GetComponent<engine::Text>()->SetText(LanguageEnums::GetLanguageName(id));
    const std::size_t index = ListLanguages_.size();
    // The handler keeps the index and not a pointer to the entry, because the vector may move its
    // entries as it grows. The index stays right as long as entries are not removed or reordered.
    made.button->onClick.Add(this, [this, index] { Choose(index); });
    if (code == PlayerData::DefaultLanguage) InstanceId = static_cast<int>(index);
    ListLanguages_.push_back(made);
  }
  RefreshItem();
}

// An InstanceId of -1 matches no row, so every button is then unmarked and can be pressed.
void UILanguageManager::RefreshItem() {
  for (std::size_t index = 0; index < ListLanguages_.size(); ++index) {
    const LanguageButton& item = ListLanguages_[index];
    const bool current = static_cast<int>(index) == InstanceId;
    item.button->interactable = !current;
    if (item.face != nullptr) item.face->art.Set(current ? dialog_art::ButtonGreen : dialog_art::ButtonBlue);
    if (item.current_mark != nullptr) item.current_mark->gameObject().SetActive(current);
  }
}

void UILanguageManager::RefreshLanguage() {
  if (LabelLanguage_ != nullptr) LabelLanguage_->SetText(ApplicationLanguage::Text_label_language);
}

// The tap sound plays whether or not the language loads. InstanceId moves only after a successful
// change, so a failed one leaves the old button marked.
void UILanguageManager::Choose(std::size_t index) {
  if (index >= ListLanguages_.size()) return;
  ApplicationLanguage* language = ApplicationLanguage::InstanceAwake();
  if (language == nullptr) return;
  // A file that no longer loads leaves the language as it was (the service logs why).
  const bool changed = language->ChangeLanguage(ListLanguages_[index].code);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  if (!changed) return;
  InstanceId = static_cast<int>(index);
  RefreshItem();
  RefreshLanguage();
}
