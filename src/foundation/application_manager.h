#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "engine/object_ref.h"
#include "foundation/amount_text.h"
#include "foundation/application_tables.h"
#include "foundation/currency_enums.h"
#include "foundation/reward_enums.h"
#include "foundation/singleton.h"

namespace engine {
class Routine;
}
class IDialog;
class IMessageManager;

// The application-wide controller: start-up configuration, the one open full-screen panel, payments,
// the short alerts, the rating prompt, random plane levels for boxes, reward icons, the store page,
// the amount texts, pause and resume, and a periodic release of unused assets.
//
// Hooks for the layers above, which this one cannot name:
// - the alerts and the rating prompt go to the scene's IMessageManager, when there is one;
// - OnApplicationPauseChanged tells the notification and sound services about pause and resume;
// - OnReleaseUnusedAssets asks render and audio caches to drop what nothing uses;
// - SetStorePage takes the URL opener that OpenUrlStore goes through.
class ApplicationManager final : public Singleton<ApplicationManager> {
 public:
  // The interval of the clean-up routine, in game seconds.
  static constexpr float CleanUpInterval = 15.0f;
  // Frames per second the game aims for: 30 with the battery saver on, otherwise 60.
  static constexpr int TargetFrameRate(bool batterySaver) { return batterySaver ? 30 : 60; }

  explicit ApplicationManager(ApplicationTables tables = {});

  // The board has finished its start-up; false from InitConfig until then.
  static inline bool IsGameReady = false;
  // A full-screen panel is open.
  bool IsDialogEnable = false;

  // Raised every CleanUpInterval while the controller lives.
  static inline engine::Event<> OnReleaseUnusedAssets;
  // Raised with true when the application goes to the background (after the last-online time is saved,
  // before game time stops) and with false when it returns (after game time runs again).
  static inline engine::Event<bool> OnApplicationPauseChanged;

  // Singleton set-up, InitConfig, LoadLevelParameter, then the clean-up routine.
  void Awake() override;
  void OnDestroy() override;

  // The run-time GameConfig values, the frame rate (30 with the battery saver, otherwise 60), and
  // IsGameReady = false.
  void InitConfig();
  // Contains::ExpNeedReach = the experience of the player's level.
  void LoadLevelParameter();

  // Closes the open panel (its DisableHud), then registers iDialog as open.
  void SetDialog(IDialog* iDialog);
  // Forgets dialog when it is the open panel; IsDialogEnable is cleared in every case.
  void UnSetDialog(IDialog* dialog);
  // The open panel, or nullptr (also once its object was destroyed).
  IDialog* OpenDialog() const;
  // A panel the player did not ask for covers the field: one the dialog queue opened in its turn
  // (unlock, level-up, offline earnings, update), or a prompt that came up by itself (the rating
  // prompt). A panel the player opened with a button is not one of them.
  bool IsUnaskedPanelOpen() const;
  // The dialog queue has just opened dialog in its turn (called after its EnableHud).
  void MarkOpenedUnasked(const IDialog& dialog);
  // An overlay that comes up by itself without being a dialog: it counts as an unasked panel
  // whenever its object is active.
  void SetUnaskedPrompt(engine::ObjectRef prompt) { UnaskedPrompt_ = prompt; }

  // Takes a price of value at unit in currency id when the player can pay it: diamonds (value truncated,
  // unit ignored), Coca (posts RefreshUICoca) or cash, each saved at once. Ads is always payable and
  // takes nothing; Lock never is. Throws std::out_of_range naming "id" for any other id.
  bool IsMinusCurrency(double value, int unit, CurrencyEnums::CurrencyId id);

  // True when the player is below level; then says which level is needed.
  bool AlertLevelRequire(int level);
  void AlertNoAdsAvailable();
  // No free slot on the board.
  void AlertNoMorePark();
  // count reward boxes wait for a free slot on the board.
  void AlertBoxesWait(int count);
  void AlertCompletedMission();
  // The not-enough text of id; nothing for Ads.
  void AlertNotEnoughCurrency(CurrencyEnums::CurrencyId id);

  // After the level-up panel closes: may open the rating prompt at player levels 5, 10, 15...
  void CheckPlayerLevelRate();
  // After a new plane level is unlocked: the same at plane levels 5, 10, 15...
  void CheckUnlockLevelRate();

  // The icon (an art name) of reward id: the reward icon table's first row for it, or "" (no
  // image) when it has none or there is no table.
  std::string_view GetIconReward(RewardEnums::RewardId id) const;

  // Where OpenUrlStore sends the player, and what opens it: the layer above hands over its URL
  // opener (the system browser, or only a log line where opening pages is off).
  void SetStorePage(std::string url, std::function<bool(std::string_view)> open);
  // Opens the configured store page; false when no browser was asked to (no page or opener set, or
  // the opener declined, each logged).
  bool OpenUrlStore();

  // A plane level for a reward box; 1 when there is no reward table.
  int GetRandomItemReward();
  // A plane level for a tap box; 1 when there is no tap-box table.
  int GetRandomItemTouchBox();

  // Amount texts (AmountText): each valid until the next text call on this controller.
  const std::string& AppendFromUnit(int value, int unit) { return AmountText_.AppendFromUnit(value, unit); }
  const std::string& AppendFromUnit(double value, int unit) { return AmountText_.AppendFromUnit(value, unit); }
  const std::string& AppendFromUnit(double value, int unit, int decimal_number) {
    return AmountText_.AppendFromUnit(value, unit, decimal_number);
  }
  const std::string& AppendFromCashUnit(double value, int unit) { return AmountText_.AppendFromCashUnit(value, unit); }
  const std::string& AppendFromCashUnit(double value, int unit, int decimal_number) {
    return AmountText_.AppendFromCashUnit(value, unit, decimal_number);
  }
  const std::string& GetPlayerCoinsText(double value, int unit) { return AmountText_.GetPlayerCoinsText(value, unit); }
  const std::string& GetPlayerCocaText(double value, int unit) { return AmountText_.GetPlayerCocaText(value, unit); }

  // The platform calls this when the application goes to the background (true) and returns (false):
  // saves the last-online time and the balances as they stand, and stops game time; on return, game
  // time runs at normal speed again. Quitting goes through the same first step (SaveKeeper::Quit).
  void OnApplicationPause(bool pauseStatus) override;

  // Adds to the coin balance and posts RefreshUICoins; does not save.
  void AddGold(double value, int unit);
  // Raises the player level by one, up to GameConfig::MaxLevel_, saves it, reloads the level's
  // experience and posts the ReachLevel mission.
  void LevelUp();
  // Deletes every saved key.
  void ClearPlayerData();

  const ApplicationTables& Tables() const { return Tables_; }

 private:
  engine::Routine SystemClean();
  IMessageManager* MessageManager() const;
  void ShowMessage(std::string_view text) const;
  // Continues the rating prompt for value (a player or plane level).
  void CheckRate(int value);
  int RandomItemLevel(const IRandomItemLevel* table, std::string_view name) const;

  ApplicationTables Tables_;
  AmountText AmountText_;
  std::string StoreUrl_;
  std::function<bool(std::string_view)> OpenUrl_;
  IDialog* IDialog_ = nullptr;
  engine::ObjectRef DialogObject_;  // the open panel's object, when the panel is a component
  const IDialog* UnaskedDialog_ = nullptr;  // the open panel, when the dialog queue opened it
  engine::ObjectRef UnaskedPrompt_;
  bool IsUpdate_ = false;
};
