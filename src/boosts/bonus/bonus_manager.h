#pragma once

#include "engine/routine_handle.h"
#include "engine/subscription.h"
#include "engine/vec2.h"
#include "foundation/bonus_enums.h"
#include "foundation/dialog.h"
#include "foundation/singleton.h"

namespace engine {
class Image;
class Payload;
class Routine;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine
class BonusData;
class DialogFrame;
class FxMoving;

// The floating bonus: GameConfig::MaxTimeWaitingAppearCurrency seconds after the last one was taken
// (a saved stamp, so the wait survives a restart) a balloon drifts over the field carrying a reward
// drawn by weight from its table, drawn again at every turn of its drift. A tap on it pays free cash
// at once, or opens a small dialog (IDialog) offering its reward for a rewarded video. Cash is
// counted in seconds of the current earnings. A bonus left alone for StaySeconds drifts away, and
// the next one comes after the same wait.
//
// The board hands it every press first (PostPositionBonusCoins).
class BonusManager final : public Singleton<BonusManager>, public IDialog {
 public:
  static constexpr float PopSeconds = 0.2f;     // the balloon grows in and shrinks away
  static constexpr float ShownScale = 1.2f;
  static constexpr float StaySeconds = 25.0f;   // game seconds a bonus waits for its tap

  // frame: the video offer's dialog; table: what the balloon may carry, outliving the manager.
  BonusManager(DialogFrame& frame, const BonusData& table) : Frame_(&frame), CurrencyData_(&table) {}

  // Scene data.
  engine::Transform* transform_hub_reward = nullptr;  // the dialog's card
  engine::Text* label_value_get = nullptr;            // the reward's amount in the dialog
  engine::SpriteRenderer* icon_currency = nullptr;    // on the balloon: diamonds or cash
  engine::SpriteRenderer* icon_reward = nullptr;      // on the balloon: the reward's icon
  FxMoving* fx_moving_bonus = nullptr;                // the balloon's drift
  engine::Image* icon_currency_ui = nullptr;          // the currency in the dialog
  engine::Transform* transform_bonus_coins = nullptr; // the balloon
  float width_bonus_currency = 1.6f;                  // world units of the tap area around the balloon
  float height_bonus_currency = 2.2f;
  engine::Text* description_watch_ads = nullptr;
  engine::Text* label_bonus_reward = nullptr;

  BonusEnums::BonusId BonusCurrencyId_ = BonusEnums::BonusId::None;  // what the balloon carries
  bool is_enabled_bonus_currency = false;  // the balloon is shown and can be tapped
  bool IsEnable = false;                   // the dialog is open
  bool IsReady = true;                     // the game lets the player interact (SetStateInteractUI)
  engine::Vec2 position_bonus_coins{};     // where the balloon was at the last tap
  double profit = 0.0;                     // the reward's amount, at profit_unit
  int profit_unit = 0;

  // Listens for SetStateInteractUI and the drift's turns, and starts the first wait.
  void Start() override;
  // Back from the background: the wait is recounted from the stamp.
  void OnApplicationPause(bool paused) override;

  // A press of the board at world point p: true when it hit the shown balloon (strictly inside its
  // tap area) and was taken, while no dialog is open and interaction is on.
  bool PostPositionBonusCoins(engine::Vec2 p);
  // The balloon was tapped: free cash is paid at once, any other reward opens the video offer.
  void EnableBonusCurrency();
  // The dialog's video button: the tap sound, then a rewarded video that pays the reward once
  // watched (or the no-video message; the dialog stays).
  void InteractWatchAdsForReward();
  // The close button, the back key and a tap outside: the tap sound; the balloon stays.
  void InteractClose();
  void OnCompleteWatchAd();
  // Pays quantity of id, stamps the taking, sends the balloon away until the next one and closes
  // the dialog; the GetBonus mission counts it above player level 2.
  void OnWatchAdsCompleted(BonusEnums::BonusId id, int quantity);
  // Seconds of earnings as coins, flown from the balloon to the counter.
  void OnGetCashCurrency(int quantity);
  // Diamonds flown to the HUD's diamond counter (added at once without effects).
  void OnGetDiamondCurrency(int quantity);

  // Cancels a pending appearance and starts over: the balloon shrinks away, hides and comes back
  // when the wait since the stamp is over.
  void RefreshAppearBonusCurrency();
  // A new reward for the balloon, and its look and amount.
  void RandomBonusCurrency();
  void UpdateReward();
  void FxMovingBonusOnOnMovingEnd();

  void EnableHud() override;
  void DisableHud() override;
  void RefreshLanguage();
  void OnInteractUI(const engine::Payload& payload);

  DialogFrame& frame() const { return *Frame_; }
  const BonusData& table() const { return *CurrencyData_; }

 private:
  engine::Routine AppearBonusCurrency();
  void SetBalloonShown(bool shown);
  // The earnings per second, at least 1 coin a second at unit 0.
  void EarningRate(double& rate, int& unit) const;

  DialogFrame* Frame_;
  const BonusData* CurrencyData_;
  engine::RoutineHandle handle_appear_bonus_currency;
  // Last, so that the listeners go before anything they read.
  engine::Subscription InteractListener_;
  engine::Subscription MovingListener_;
};
