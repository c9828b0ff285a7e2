#pragma once

#include "foundation/dialog.h"
#include "foundation/singleton.h"

class DialogFrame;
class OfflineData;
class UIOfflineManager;

// Offline revenue: when the game scene starts, the player is paid for the time away since the
// last-online stamp, at the earnings per second the board starts with, weighted by the share of
// OfflineData for that many hours and capped at its longest period. The welcome-back panel
// (UIOfflineManager, an IDialog through this manager) shows the amount and offers it ×7 for a
// watched video or ×3 for 5 diamonds; whichever way it closes, the amount is flown to the coin
// counter once and the last-online time is stamped.
//
// The time away is measured against the engine's clock. A stamp that cannot be read, a stamp in the
// future (a clock set back), an absence shorter than MinSecondsAway or no earnings bring no panel,
// and the stamp stays as it was.
class OfflineManager final : public Singleton<OfflineManager>, public IDialog {
 public:
  static constexpr double MinSecondsAway = 60.0;  // s: shorter is a restart, not an absence

  OfflineManager(DialogFrame& frame, UIOfflineManager& view, const OfflineData& data)
      : Frame_(&frame), UiOfflineManager_(&view), OfflineData_(&data) {}

  // The amount to pay (a ValueWithUnit); not reset after paying.
  double RevenueOffline_ = 0.0;
  int RevenueUnit_ = 0;
  bool IsWatchAdsCompleted = false;  // cleared when the offer is prepared

  // Writes the diamond price on the panel.
  void Awake() override;

  // Prepares the offer for the time away at profitPerSec × 1000^profitUnit coins a second and asks
  // for the panel, which opens when the screen is free. The board calls it once when it starts.
  void EnableOfflineProfit(double profitPerSec, int profitUnit);
  // Asks for the panel (it waits for the screen to be free).
  void EnableOfflineManager();
  // The collect button, the back key, a tap outside, and the end of either offer: closes the panel,
  // which pays.
  void DisableOfflineManager();
  // Registers as the open dialog and shows the panel with its captions (the dialog queue calls it).
  void EnableHud() override;
  // Hides the panel, gives the board back and pays the amount, once per offer.
  void DisableHud() override;

  // The video offer: ×7 once a video was watched; with no video the facade's toast, and the panel
  // stays with its three choices.
  void WatchAdsForRevenue();
  // The diamond offer: ×3 for 5 diamonds, or the not-enough alert with the panel left open.
  void UseDiamondForRevenue();
  void OnWatchAdsCompleted();
  void OnWatchAdsSkiped();
  void OnBuyCompleted();
  // Flies the amount to the coin counter (or adds it, without the effects) and stamps the time.
  void UpdateValueEarned();

  // An offer is waiting to be paid.
  bool HasOffer() const { return HasOffer_; }
  UIOfflineManager& view() const { return *UiOfflineManager_; }
  DialogFrame& frame() const { return *Frame_; }

 private:
  // Multiplies the amount, takes the other offers away and closes the panel, which pays.
  void TakeMultiplied(int times);

  DialogFrame* Frame_;
  UIOfflineManager* UiOfflineManager_;
  const OfflineData* OfflineData_;
  bool HasOffer_ = false;
};
