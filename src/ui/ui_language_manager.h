#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/dialog.h"
#include "foundation/singleton.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine
class DialogFrame;
class LanguageIcon;

// The language picker, a dialog of its own (IDialog): a button for every language the language
// service offers, with its icon and its name in that language. The current language's button is
// marked and cannot be pressed; choosing another switches the language, which rewrites every open
// label (the RefreshLanguage action).
class UILanguageManager final : public Singleton<UILanguageManager>, public IDialog {
 public:
  // One language's button, as InitButton made it.
  struct LanguageButton {
    std::string code;
    engine::Button* button = nullptr;
    engine::Image* face = nullptr;
    engine::Transform* current_mark = nullptr;  // shown on the current language's button
  };

  // frame: the picker's dialog frame; icons: the languages' icons, which must outlive the picker.
  UILanguageManager(DialogFrame& frame, const LanguageIcon& icons) : Frame_(&frame), LanguageIcon_(&icons) {}

  // Scene data.
  engine::Transform* TransformHub_ = nullptr;         // the picker's card
  engine::Transform* GroupButtonLanguage_ = nullptr;  // where the buttons go
  // Builds one button under the group; InitButton places it and fills in its language.
  std::function<LanguageButton(engine::Transform& group)> TransformButtonLanguage_;
  engine::Text* LabelLanguage_ = nullptr;
  std::vector<LanguageButton> ListLanguages_;
  int InstanceId = -1;  // index in ListLanguages_ of the current language's button

  // Registers as the open dialog, stops the board's touch and shows the picker, marking the
  // language in use.
  void EnableHud() override;
  // Hides it, gives the touch back and clears the registration.
  void DisableHud() override;
  // DisableHud, then the tap sound: the close button, the back key and a tap outside.
  void Close();

  // Makes a button for every language the language service offers, rowSpacing logical pixels
  // apart down from the group, and marks the saved language's.
  void InitButton(float rowSpacing);
  // Every button can be pressed except the current language's, which is marked instead.
  void RefreshItem();
  // The title in the language now in use.
  void RefreshLanguage();

  // A language's button was pressed: switches to code, if its file loads.
  void Choose(std::size_t index);

 private:
  DialogFrame* Frame_;
  const LanguageIcon* LanguageIcon_;
};
