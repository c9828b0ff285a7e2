/*
 * Holds the game-wide services that scene objects share: start-up settings, the one open dialog,
 * payments, player messages, the rating request, box rewards, pausing and levelling up. Awake
 * fills the static GameConfig and Contains values from the tables it was given, and most tables
 * may be absent, in which case a warning is logged and a default stands in. Balances and levels
 * live in the static PlayerData, which these methods change and save. Messages go to whatever
 * message manager the scene holds at that moment.
 */
#include "foundation/application_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/engine_calls.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/big_value_math.h"
#include "foundation/contains.h"
#include "foundation/dialog.h"
#include "foundation/game_config.h"
#include "foundation/message_manager_interface.h"
#include "foundation/mission_manager_extension.h"
#include "foundation/player_data.h"
#include "foundation/saturating.h"
#include "foundation/string_extensions.h"
#include "foundation/unit.h"

namespace {

constexpr int RateEveryLevels = 5;
constexpr int LowestItemLevel = 1;

// Stands in for an absent suffix table. AmountText keeps a pointer to its table, so this one has
// to be static to outlive it.
const Unit& NoSuffixes() {
  static const Unit none;
  return none;
}

// The object behind a dialog, so that its destruction can be noticed later. A null dialog, or one
// that is not a component, gives an empty reference.
engine::ObjectRef ObjectOf(IDialog* dialog) {
  const auto* component = dynamic_cast<const engine::Component*>(dialog);
  return component != nullptr ? component->gameObject().ref() : engine::ObjectRef{};
}

}  // namespace

ApplicationManager::ApplicationManager(ApplicationTables tables)
    : Tables_(tables), AmountText_(tables.Unit_ != nullptr ? *tables.Unit_ : NoSuffixes()) {}

void ApplicationManager::Awake() {
  Singleton::Awake();
  // A second instance stops here, before it resets the shared settings or starts another clean-up
  // loop.
  if (!IsInstance()) return;
  // Must come before SystemClean starts: it sets IsUpdate_, without which the loop would end at
  // once.
  InitConfig();
  LoadLevelParameter();
  StartRoutine(SystemClean());
}

void ApplicationManager::OnDestroy() {
  // Ends the SystemClean loop at its next test of the flag.
  IsUpdate_ = false;
  Singleton::OnDestroy();
}

void ApplicationManager::InitConfig() {
  GameConfig::DefaultNumberBaseActive_ = 1;
  GameConfig::NumberBasePlusForEachLevel_ = 1;
  GameConfig::MaxNumberBaseActiveForEarning_ = 15;
  GameConfig::DiamondBuySpeedUp_ = 3;
  if (Tables_.LevelData_ != nullptr) {
    GameConfig::MaxLevel_ = Tables_.LevelData_->GetMaxLevel();
  } else {
    engine::LogWarning("ApplicationManager has no level table: the highest player level stays {0}",
                       GameConfig::MaxLevel_);
  }
  time().targetFrameRate = TargetFrameRate(Contains::IsBatteryOn());
  // The pointer is the one finger, and a desktop window has no sleep timer: multi-touch and screen
  // sleep need no switching off here.
  IsUpdate_ = true;
  IsGameReady = false;
}

void ApplicationManager::LoadLevelParameter() {
  if (Tables_.LevelData_ == nullptr) {
    engine::LogWarning("ApplicationManager has no level table: the experience to the next level stays {0}",
                       Contains::ExpNeedReach);
    return;
  }
  // Follows PlayerData::Level, so it has to run again after each change of level, as LevelUp does.
  Contains::ExpNeedReach = Tables_.LevelData_->GetExpWithLevel(PlayerData::Level);
}

void ApplicationManager::SetDialog(IDialog* iDialog) {
  // The previous panel is closed while it is still the registered one. If closing it leads to
  // UnSetDialog, that clears the old entry and the lines below then register the new one; in the
  // other order it could undo the new state.
  if (IDialog* open = OpenDialog()) open->DisableHud();
  IDialog_ = iDialog;
  DialogObject_ = ObjectOf(iDialog);
  // A new dialog counts as asked for until MarkOpenedUnasked says otherwise, so that call must
  // come after this one.
  UnaskedDialog_ = nullptr;
  IsDialogEnable = true;
}

void ApplicationManager::UnSetDialog(IDialog* dialog) {
  // A panel that has already been replaced must not remove its successor's entry. The reference
  // goes with the pointer, because OpenDialog checks the two together.
  if (dialog == IDialog_) {
    IDialog_ = nullptr;
    DialogObject_ = {};
  }
  UnaskedDialog_ = nullptr;
  IsDialogEnable = false;
}

IDialog* ApplicationManager::OpenDialog() const {
  // A panel destroyed with its scene while registered must not be closed again through a stale pointer.
  if (!DialogObject_.IsNull() && engine::Resolve(engine(), DialogObject_) == nullptr) return nullptr;
  // Reached with an empty reference too: a dialog that is not a component cannot be checked and is
  // returned as registered.
  return IDialog_;
}

bool ApplicationManager::IsUnaskedPanelOpen() const {
  // The marked dialog is only compared by address, never called, so it may outlive its panel
  // without harm here.
  if (IsDialogEnable && UnaskedDialog_ != nullptr && OpenDialog() == UnaskedDialog_) return true;
  const engine::GameObject* prompt = UnaskedPrompt_.IsNull() ? nullptr : engine::Resolve(engine(), UnaskedPrompt_);
  return prompt != nullptr && prompt->activeInHierarchy();
}

void ApplicationManager::MarkOpenedUnasked(const IDialog& dialog) {
  // Ignored unless dialog is the one now open, so a late call cannot mark a different panel.
  if (IsDialogEnable && OpenDialog() == &dialog) UnaskedDialog_ = &dialog;
}

// Pays a price if the balance covers it; the result tells whether it was paid. Each balance is
// compared before it is touched, so a refused payment changes and saves nothing.
bool ApplicationManager::IsMinusCurrency(double value, int unit, CurrencyEnums::CurrencyId id) {
  switch (id) {
    case CurrencyEnums::CurrencyId::Diamonds:
      // A negative price or one that is not a number is never paid: truncating it to whole diamonds
      // could overflow.
      if (std::isnan(value) || value < 0.0 || Helper::IsSmaller(PlayerData::Diamonds, 0, value, 0)) return false;
      // The test above leaves value between 0 and the balance, so the cast fits an int.
      PlayerData::Diamonds -= static_cast<int>(value);
      PlayerData::SaveDiamonds();
      return true;
    case CurrencyEnums::CurrencyId::Coca:
      if (Helper::IsSmaller(PlayerData::Coca, PlayerData::CocaUnit, value, unit)) return false;
      // The balance is passed both as input and as output, so mantissa and unit are updated
      // together.
      Helper::MinusValue(PlayerData::Coca, PlayerData::CocaUnit, value, unit, PlayerData::Coca, PlayerData::CocaUnit);
      PlayerData::SaveCoca();
      // Only this branch posts a refresh; after a cash or diamond payment nothing is posted from
      // here.
      ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoca);
      return true;
    case CurrencyEnums::CurrencyId::Cash:
      if (Helper::IsSmaller(PlayerData::Coins, PlayerData::CoinUnit, value, unit)) return false;
      Helper::MinusValue(PlayerData::Coins, PlayerData::CoinUnit, value, unit, PlayerData::Coins, PlayerData::CoinUnit);
      PlayerData::SaveCoins();
      return true;
    case CurrencyEnums::CurrencyId::Ads:
      // A video has no balance to take from, so this price always passes; showing the video is
      // left to the caller.
      return true;
    case CurrencyEnums::CurrencyId::Lock:
      return false;
  }
  // Reached only by a number that none of the cases names, such as one cast from an integer.
  throw std::out_of_range(engine::Format("IsMinusCurrency: id {0} is not a currency", static_cast<int>(id)));
}

bool ApplicationManager::AlertLevelRequire(int level) {
  // True means the player is held back and has been told why: for level 5, a player at level 4
  // gets the message and true, a player at level 5 gets false and no message.
  if (PlayerData::Level >= level) return false;
  ShowMessage(engine::Format(ApplicationLanguage::Text_description_require_level, level));
  return true;
}

void ApplicationManager::AlertNoAdsAvailable() { ShowMessage(ApplicationLanguage::Text_description_no_more_ads); }

void ApplicationManager::AlertNoMorePark() { ShowMessage(ApplicationLanguage::Text_description_no_more_park); }

void ApplicationManager::AlertBoxesWait(int count) {
  if (count == 1) {
    ShowMessage(StringExtensions::Localize("Text_description_box_waits"));
  } else {
    // Also used for a count of 0, as only exactly 1 has its own wording.
    ShowMessage(engine::Format(StringExtensions::Localize("Text_description_boxes_wait"), count));
  }
}

void ApplicationManager::AlertCompletedMission() {
  ShowMessage(ApplicationLanguage::Text_description_mission_not_complete);
}

void ApplicationManager::AlertNotEnoughCurrency(CurrencyEnums::CurrencyId id) {
  switch (id) {
    case CurrencyEnums::CurrencyId::Diamonds:
      ShowMessage(ApplicationLanguage::Text_description_not_enough_diamonds);
      break;
    case CurrencyEnums::CurrencyId::Coca:
      ShowMessage(ApplicationLanguage::Text_description_not_enough_coca);
      break;
    case CurrencyEnums::CurrencyId::Cash:
      ShowMessage(ApplicationLanguage::Text_description_not_enough_cash);
      break;
    case CurrencyEnums::CurrencyId::Lock:
      ShowMessage(ApplicationLanguage::Text_description_locked);
      break;
    case CurrencyEnums::CurrencyId::Ads:
      // A video price cannot run short, so nothing is shown.
      break;
  }
}

void ApplicationManager::CheckPlayerLevelRate() { CheckRate(PlayerData::Level); }

void ApplicationManager::CheckUnlockLevelRate() { CheckRate(PlayerData::LastLevelUnlocked); }

// Asks for a rating at levels 5, 10, 15 and so on, once the tutorial is done and if it has not
// been asked already. The saved data is tested first, so the search for a message manager runs
// only when a request is really due.
void ApplicationManager::CheckRate(int value) {
  if (!PlayerData::IsTutorialCompleted(TutorialEnums::TutorialId::HowToPlayGame)) return;
  // 0 is a multiple of 5 as well, so values below 1 need their own test.
  if (value < 1 || value % RateEveryLevels != 0) return;
  if (PlayerData::IsOpenRate()) return;
  IMessageManager* messages = MessageManager();
  if (messages == nullptr || messages->IsRateAsked()) return;
  messages->AskRate(ApplicationLanguage::Text_description_rate_me, ApplicationLanguage::Text_label_rate_now);
}

std::string_view ApplicationManager::GetIconReward(RewardEnums::RewardId id) const {
  if (Tables_.RewardIcon_ == nullptr) {
    engine::LogWarning("ApplicationManager has no reward icon table: reward {0} shows no icon", static_cast<int>(id));
    return {};
  }
  return Tables_.RewardIcon_->GetIcon(id);
}

void ApplicationManager::SetStorePage(std::string url, std::function<bool(std::string_view)> open) {
  StoreUrl_ = std::move(url);
  OpenUrl_ = std::move(open);
}

bool ApplicationManager::OpenUrlStore() {
  // Calling an empty std::function would throw, so a page opener that was never set is answered
  // with false.
  if (!OpenUrl_) {
    engine::LogWarning("No way to open pages: the store page {0} stays closed", StoreUrl_);
    return false;
  }
  return OpenUrl_(StoreUrl_);
}

int ApplicationManager::GetRandomItemReward() { return RandomItemLevel(Tables_.RandomReward_, "reward box"); }

int ApplicationManager::GetRandomItemTouchBox() { return RandomItemLevel(Tables_.RandomTouchBox_, "tap box"); }

int ApplicationManager::RandomItemLevel(const IRandomItemLevel* table, std::string_view name) const {
  if (table == nullptr) {
    engine::LogWarning("ApplicationManager has no {0} table: the box holds plane level {1}", name, LowestItemLevel);
    return LowestItemLevel;
  }
  // The draw depends on the highest plane level unlocked, not on the player level.
  return table->GetRandomItemLevel(PlayerData::LastLevelUnlocked);
}

void ApplicationManager::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    PlayerData::StampLastTimeOnline();
    // A game in the background may be ended without another word.
    PlayerData::FlushBalances();
    // Listeners hear of the pause before time stops, and on return only after it runs again, so
    // both calls reach them with time running.
    OnApplicationPauseChanged.Raise(true);
    time().timeScale = 0.0f;
  } else {
    // The earlier scale is not remembered: returning always sets normal speed.
    time().timeScale = 1.0f;
    OnApplicationPauseChanged.Raise(false);
  }
}

// Adds to the balance and refreshes the coin display, but calls no save itself, unlike a cash
// payment.
void ApplicationManager::AddGold(double value, int unit) {
  Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, value, unit);
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
}

void ApplicationManager::LevelUp() {
  if (Tables_.LevelData_ == nullptr) {
    engine::LogWarning("ApplicationManager has no level table: no level up");
    return;
  }
  // At the highest level the clamp holds the value, so with a maximum of 50 level 50 stays 50, yet
  // the save and the mission event below still happen. The saturating add keeps the sum from
  // overflowing before the clamp sees it.
  PlayerData::Level = std::clamp(SaturatingAdd(PlayerData::Level, 1), 0, GameConfig::MaxLevel_);
  PlayerData::SaveLevel();
  LoadLevelParameter();
  // Posted last, so that mission listeners see the new level and its experience goal.
  MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::ReachLevel);
}

void ApplicationManager::ClearPlayerData() { PlayerData::Clear(); }

engine::Routine ApplicationManager::SystemClean() {
  while (IsUpdate_) {
    // The wait comes first, so the first clean-up falls one full interval after start-up.
    co_await engine::WaitSeconds{CleanUpInterval};
    OnReleaseUnusedAssets.Raise();
  }
}

// Searched anew on each call instead of being kept, so a manager that went away with its scene is
// never used.
IMessageManager* ApplicationManager::MessageManager() const {
  return engine::FindObjectOfType<IMessageManager>(engine());
}

void ApplicationManager::ShowMessage(std::string_view text) const {
  // Without a message manager the text is dropped, so the alerts can be called in any scene.
  if (IMessageManager* messages = MessageManager()) messages->ShowMessage(text);
}
