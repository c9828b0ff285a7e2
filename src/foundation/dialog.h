#pragma once

// A full-screen panel. Only one is open at a time: opening one registers it with
// ApplicationManager::SetDialog, which closes the panel open before.
class IDialog {
 public:
  virtual ~IDialog() = default;
  // Closes the panel.
  virtual void DisableHud() = 0;
  // Opens the panel.
  virtual void EnableHud() = 0;
};
