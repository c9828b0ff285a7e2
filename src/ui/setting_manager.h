#pragma once

#include "foundation/dialog.h"
#include "foundation/singleton.h"

class DialogFrame;
class UISettingManager;

// The settings dialog, one of the game's dialogs (IDialog): it opens over the board in its frame and
// closes from its close button, the back key or a tap outside. Its view is UISettingManager.
class SettingManager final : public Singleton<SettingManager>, public IDialog {
 public:
  SettingManager(DialogFrame& frame, UISettingManager& view) : Frame_(&frame), UiSettingManager_(&view) {}

  // Registers as the open dialog, stops the board's touch and shows the view.
  void EnableHud() override;
  // Hides the view, gives the touch back and clears the registration.
  void DisableHud() override;

  UISettingManager& view() const { return *UiSettingManager_; }
  DialogFrame& frame() const { return *Frame_; }

 private:
  DialogFrame* Frame_;
  UISettingManager* UiSettingManager_;
};
