#pragma once

#include "boosts/boost_timer.h"
#include "engine/vec2.h"
#include "foundation/dialog.h"
#include "foundation/singleton.h"

namespace engine {
class Routine;
}
class DialogFrame;
class UISpeedUpManager;

// The speed-up boost: while it runs every weapon waits a quarter less between volleys and every
// bullet flies a quarter faster (Contains::SpeedUpTimes), and the music plays its faster loop. A
// video (free) or GameConfig::DiamondBuySpeedUp_ diamonds add GameConfig::TimeSpeedUp seconds, the
// lucky wheel and the missions add theirs through AddSpeedUP; the time left is capped at
// GameConfig::MaxTimeSpeedUp and counted by the engine's clock (BoostTimer), so it survives a restart.
//
// It is the speed-up dialog (IDialog), shown in its frame with the view UISpeedUpManager, and posts
// SpeedUp (bool) then UpdateEarningCoins when the boost starts, grows or ends.
class SpeedUpManager final : public Singleton<SpeedUpManager>, public IDialog {
 public:
  static constexpr float CountSeconds = 1.0f;  // game seconds between two counts of the time left

  SpeedUpManager(DialogFrame& frame, UISpeedUpManager& view);

  bool IsReadyToUse = false;      // a boost is running
  bool IsUpdate = false;          // the count goes on
  bool IsDisplaySpeedUp = false;  // the dialog was opened while no boost ran
  static inline bool IsEnabled = false;  // the dialog is open
  int CurrentTime_ = 0;           // s left at the last count

  // Counts the time that passed since the last run and sets the boost's state (InitTime), then
  // writes the view's price and starts the count (InitConfig). After the HUD has started, so that it
  // hears the state.
  void Start() override;
  // The count stops; the time left is written as it stands.
  void OnDestroy() override;
  // Back from the background: the time away is counted at once.
  void OnApplicationPause(bool paused) override;

  // Adds quantity seconds to the boost, up to the cap, and starts it when none ran. The lucky wheel
  // and the missions pay speed-up time through this call.
  void AddSpeedUP(int quantity);

  // The dialog's buttons: the tap sound, then a rewarded video that adds TimeSpeedUp seconds once
  // watched (or the no-video message), or the diamonds (or the not-enough-diamonds message).
  void FreeSpeedUp();
  void BuySpeedUpDiamonds();
  // The video was watched to its end.
  void OnBuySpeedUpCompleted();

  // IDialog: registers as the open dialog and shows the view; closing gives the board its touch back
  // and, when the dialog started a boost, plays the speed-up effect over the field.
  void EnableHud() override;
  void DisableHud() override;

  // More than a second of boost is left.
  bool IsEnableSpeedUp() const;
  // The world position of the diamond price (the guided first game points at it).
  engine::Vec2 GetPositionSpeedUpWithDiamonds() const;

  UISpeedUpManager& view() const { return *UiSpeedUpManager_; }
  DialogFrame& frame() const { return *Frame_; }

 private:
  void InitTime();
  void InitConfig();
  engine::Routine Countdown();
  // Counts the time left now; ends the boost when it has run out.
  void CountTimeLeft();
  // The boost's factor, the music and the two events for a boost that runs (true) or not.
  void SetBoostRunning(bool running);

  DialogFrame* Frame_;
  UISpeedUpManager* UiSpeedUpManager_;
  BoostTimer Timer_;
};
