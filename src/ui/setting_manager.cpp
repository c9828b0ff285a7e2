/*
 * Opens through the frame first, then shows the view; closes through the frame.
 */
#include "ui/setting_manager.h"

#include "ui/dialog_frame.h"
#include "ui/ui_setting_manager.h"

void SettingManager::EnableHud() {
  Frame_->Open(*this);
  UiSettingManager_->EnableHud();
}

void SettingManager::DisableHud() { Frame_->Close(*this); }
