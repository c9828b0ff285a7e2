#pragma once

#include "engine/routine.h"
#include "foundation/dialog.h"
#include "foundation/singleton.h"

class DialogFrame;
class UIDiamondManager;

// The diamond shop and the wait of its free pack: once taken, the pack is back
// MaxTimeWaitingAdsForFreeDiamonds seconds after the saved moment it was taken. The countdown is
// recomputed from that moment when the dialog opens and when the game returns from the background,
// and ticks once a second while the dialog is open. Opened by the HUD's diamond button; its view is
// UIDiamondManager.
class DiamondManager final : public Singleton<DiamondManager>, public IDialog {
 public:
  DiamondManager(DialogFrame& frame, UIDiamondManager& view) : Frame_(&frame), UiDiamondManager_(&view) {}

  int TimeForWaiting_ = 0;     // whole seconds until the free pack is back
  bool IsUpdate = false;       // the once-a-second timer keeps running
  bool IsReadyUpdate_ = false; // the free pack is waiting
  bool IsEnable = false;       // the dialog is open

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Back from the background: the wait is recomputed from the saved moment.
  void OnApplicationPause(bool paused) override;

  // Registers as the open dialog, stops the board's touch, shows the view and recomputes the wait.
  void EnableHud() override;
  // Hides the view, gives the touch back and clears the registration.
  void DisableHud() override;

  // The wait from the saved moment the pack was last taken to now, written on the view, with the
  // pack locked while it runs.
  void RefreshTime();

  UIDiamondManager& view() const { return *UiDiamondManager_; }
  DialogFrame& frame() const { return *Frame_; }

 private:
  engine::Routine CountDown();

  DialogFrame* Frame_;
  UIDiamondManager* UiDiamondManager_;
};
