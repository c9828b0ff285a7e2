#pragma once

#include <vector>

#include "engine/routine_handle.h"
#include "engine/subscription.h"
#include "foundation/dialog.h"
#include "foundation/reward_enums.h"
#include "foundation/singleton.h"

namespace engine {
class Routine;
}
class DialogFrame;
class UIWheelLucky;
class WheelLuckyData;

// The lucky wheel: up to 3 spins that come back one every 600 s (counted from the saved stamp, so
// across restarts), each unlocked by a watched video or 2 diamonds. A spin draws its slice by
// weight first, turns the wheel several rounds onto that slice, then shows the slice's reward in a
// popup that pays it at a tap. One of the game's dialogs (IDialog); its view is UIWheelLucky.
class WheelLuckyManager final : public Singleton<WheelLuckyManager>, public IDialog {
 public:
  // frame, view and data must outlive the manager.
  WheelLuckyManager(DialogFrame& frame, UIWheelLucky& view, const WheelLuckyData& data);

  // Scene data.
  float SpeedRotation_ = 12.0f;  // degrees a frame while turning
  int MaxRoundRotation_ = 4;     // whole rounds of every spin
  int MaxPartItem_ = 8;          // slices painted on the wheel

  // State.
  bool IsReadyToGetReward = false;  // the popup takes its tap
  bool IsBusy = false;              // from a spin's start until its reward is paid
  bool IsUpdate = false;            // the once-a-second countdown runs
  bool IsEnable = false;            // the dialog is open
  bool IsReadyUpdate_ = false;      // a spin is coming back
  RewardEnums::RewardId RewardId_ = RewardEnums::RewardId::Diamonds;  // the current spin's reward
  int RewardIndex_ = -1;            // and its slice
  int TimeForWaiting_ = 0;          // s until the next spin comes back

  void Start() override;
  void OnDestroy() override;

  // The HUD's wheel button: opens the dialog.
  void EnableWheelLuckyManager();
  // The close button, the back key and a tap outside: refused while a spin is under way.
  void DisableWheelLuckyManager();
  void EnableHud() override;
  void DisableHud() override;

  // The spin button: a spin unlocked by a video turns the wheel; otherwise a video is offered and,
  // once watched, unlocks the next tap. Refused, saying why, with no spin left.
  void DoSpinLuckyWheel();
  // The diamond button: 2 diamonds turn the wheel. Refused, saying why, with no spin left or too few diamonds.
  void DoSpinLuckyGem();
  // The popup's tap: pays the spin's reward once and closes the popup.
  void TapToGetReward();
  // Spins that came back since the stamp, the time to the next one, the texts and the HUD button.
  void RefreshTime();
  // The view's call when the wheel has stopped.
  void OnCompletedRotation();
  void OnCompleteAdForSpin();

  const WheelLuckyData& data() const { return *WheelLuckyData_; }
  DialogFrame& frame() const { return *Frame_; }
  UIWheelLucky& view() const { return *UiWheelLucky_; }

 private:
  void DoSpin();
  bool HasSpin() const;
  // Says that the spins are used up for now.
  void AlertNoSpinLeft() const;
  engine::Routine Countdown();
  void RefreshTimeText();
  void HandlePause(bool paused);
  void PlayTap() const;

  DialogFrame* Frame_;
  UIWheelLucky* UiWheelLucky_;
  const WheelLuckyData* WheelLuckyData_;
  // Last, so that it goes before anything its handler reads.
  engine::Subscription PauseListener_;
};
