// The guided first game and its steps, each a routine that the game awaits in turn.
#include <algorithm>
#include <string>
#include <vector>

#include "board/game_manager.h"
#include "combat/enemy_manager.h"
#include "engine/routine.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/game_config.h"
#include "foundation/language_enums.h"
#include "foundation/player_data.h"
#include "foundation/vector.h"
#include "ui/dialog_frame.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_game_manager.h"

namespace {

using TutorialId = TutorialEnums::TutorialId;

constexpr float ActionSettleSeconds = 0.25f;  // after the bought box has landed, before it is opened
constexpr float UnlockedPressSeconds = 0.3f;  // a hint's hand shows at least this long
constexpr float PanelOpenSeconds = 0.1f;      // a press on a panel button gets to open it

// The guided first game, in order; its index is what a broken-off game resumes at.
enum class GuidedStep : int {
  TopUpCoins,
  Welcome,
  FirstTouchBox,
  SecondTouchBox,
  Merge,
  TopRow,
  UpgradeMessage,
  UpgradeItems,
  SpeedUpMessage,
  SpeedUp,
  StartGameMessage,
  LastTouchBox,
  Count
};

// The lines of a message step of the guided first game, in the language now loaded.
std::vector<std::string> LinesOfStep(int step) {
  switch (static_cast<GuidedStep>(step)) {
    case GuidedStep::Welcome:
      return {ApplicationLanguage::Text_description_welcome_racer, ApplicationLanguage::Text_description_racing};
    case GuidedStep::TopRow:
      return {ApplicationLanguage::Text_description_racing_II};
    case GuidedStep::UpgradeMessage:
      return {ApplicationLanguage::Text_description_tutorial_upgrade};
    case GuidedStep::SpeedUpMessage:
      return {ApplicationLanguage::Text_description_tutorial_speed_up};
    case GuidedStep::StartGameMessage:
      return {ApplicationLanguage::Text_description_tutorial_start_game};
    default:
      return {};
  }
}

bool IsTouchBoxStep(int step) {
  const auto guided = static_cast<GuidedStep>(step);
  return guided == GuidedStep::FirstTouchBox || guided == GuidedStep::SecondTouchBox ||
         guided == GuidedStep::LastTouchBox;
}

bool IsBelowGift() { return PlayerData::Coins < TutorialManager::GiftCoins && PlayerData::CoinUnit == 0; }

}  // namespace

engine::Routine TutorialManager::GuidedFirstGame() {
  // A saved step beyond the last is no step of this game: it starts again.
  int step = PlayerData::TutorialPlayGameStep;
  if (step < 0 || step >= static_cast<int>(GuidedStep::Count)) step = 0;
  for (; step < static_cast<int>(GuidedStep::Count); ++step) {
    // Saved as it starts: a game broken off replays the step that was running, whose gifts only
    // fill up to what the step needs, and none of the steps before it.
    PlayerData::TutorialPlayGameStep = step;
    PlayerData::SaveTutorialPlayGameStep();
    // A panel that pops up over a line or a locked step hides what the hand points at and takes
    // the press meant for it: the panels a step brings (the new plane, the new level) wait for its
    // end, and the next step waits for them.
    co_await LetWaitingPanelsOpen();
    HoldPanels(true);
    co_await GuidedStep(step);
  }
  HoldPanels(false);
  if (EnemyManager* enemies = EnemyManager::Instance) enemies->EndGuidedGame();
  // The device's language for a player who never chose one; a choice made in the settings stays.
  if (!PlayerData::IsLanguageSaved()) {
    if (ApplicationLanguage* language = ApplicationLanguage::InstanceAwake()) {
      language->ChangeLanguage(LanguageEnums::GetLanguageDevice());
    }
  }
  PlayerData::SaveTutorial(TutorialId_, true);
  PlayerData::TutorialPlayGameStep = 0;
  PlayerData::SaveTutorialPlayGameStep();
  TutorialId_ = TutorialId::None;
}

int TutorialManager::BoxesStillAsked() const {
  if (TutorialId_ != TutorialId::HowToPlayGame) return 0;
  int boxes = 0;
  for (int step = std::max(PlayerData::TutorialPlayGameStep, 0); step < static_cast<int>(GuidedStep::Count); ++step) {
    if (IsTouchBoxStep(step)) ++boxes;
  }
  return boxes;
}

engine::Routine TutorialManager::GuidedStep(int step) {
  switch (static_cast<::GuidedStep>(step)) {
    case ::GuidedStep::TopUpCoins:
      if (IsBelowGift()) {
        PlayerData::Coins = GiftCoins;
        PlayerData::SaveCoins();
        ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
      }
      break;
    case ::GuidedStep::FirstTouchBox:
    case ::GuidedStep::SecondTouchBox:
    case ::GuidedStep::LastTouchBox:
      co_await TouchBoxStep(true);
      break;
    case ::GuidedStep::Merge:
      co_await MergeStep(true);
      break;
    case ::GuidedStep::UpgradeItems:
      co_await UpgradeItemsStep();
      break;
    case ::GuidedStep::SpeedUp:
      co_await SpeedUpStep();
      break;
    default:
      co_await MessageSequence(LinesOfStep(step));
      break;
  }
}

engine::Routine TutorialManager::TouchBoxStep(bool locked) {
  co_await OpeningWait();
  co_await WaitWhileDialog();
  GameManager* board = GameManager::Instance;
  if (board == nullptr || !board->IsFreeIndexGrid()) co_return;
  if (locked) Lock(true, true);
  if (const UIGameManager* hud = UIGameManager::Instance) SetHandPress(hud->GetPositionTouchBox());
  if (locked) {
    // The tap box refuses once the board is full, and the locked board cannot delete a plane: a
    // board that fills while the step waits ends the step as a full board at its start would, or the
    // guide would wait for a buy that can never come.
    IsPostCompleted = false;
    while (!IsPostCompleted) {
      const GameManager* waiting = GameManager::Instance;
      if (waiting == nullptr || !waiting->IsFreeIndexGrid()) break;
      co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{ActionSettleSeconds};
    if (GameManager* landed = GameManager::Instance) landed->ForceUnlockAllBoxes();
    Unlock(true, true);
  } else {
    co_await engine::WaitSeconds{UnlockedPressSeconds};
    co_await WaitForPress();
  }
  DisableHand();
}

engine::Routine TutorialManager::MergeStep(bool locked) {
  co_await OpeningWait();
  co_await WaitWhileDialog();
  GameManager* board = GameManager::Instance;
  if (board == nullptr) co_return;
  board->ForceUnlockAllBoxes();
  const std::vector<engine::Vec2> positions = board->GetRandomFreeToUseItemNode();
  if (positions.size() < 2) co_return;
  // The board stays usable: the player has to merge.
  if (locked) Lock(true, false);
  SetHandMoving(positions[0], positions[1]);
  if (locked) {
    co_await WaitForAction();
    Unlock(true, false);
  } else {
    co_await engine::WaitSeconds{UnlockedPressSeconds};
    co_await WaitForPress();
  }
  DisableHand();
}

// Nothing starts this hint yet: it would point at the first box still closed.
engine::Routine TutorialManager::TouchItemBackStep(bool locked) {
  co_await OpeningWait();
  GameManager* board = GameManager::Instance;
  if (board == nullptr) co_return;
  board->ForceUnlockAllBoxes();
  const engine::Vec2 box = board->GetPositionBusyItemNode();
  if (box.x == Vector::Vector3Null.x && box.y == Vector::Vector3Null.y) co_return;
  if (locked) Lock(true, false);
  SetHandPress(box);
  if (locked) {
    co_await WaitForAction();
    Unlock(true, false);
  } else {
    co_await engine::WaitSeconds{UnlockedPressSeconds};
    co_await WaitForPress();
  }
  DisableHand();
}

engine::Routine TutorialManager::UpgradeItemsStep() {
  const UIGameManager* hud = UIGameManager::Instance;
  const engine::Vec2 button = hud != nullptr ? hud->GetPositionShopButton() : engine::Vec2{};
  co_await PanelStep(button, &ItemShop, [this] {
    if (!IsBelowGift()) return;
    // Not saved here: the coins are the player's once the next save of coins writes them.
    PlayerData::Coins += GiftCoins;
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
  });
}

engine::Routine TutorialManager::SpeedUpStep() {
  const UIGameManager* hud = UIGameManager::Instance;
  const engine::Vec2 button = hud != nullptr ? hud->GetPositionSpeedUpButton() : engine::Vec2{};
  co_await PanelStep(button, &SpeedUp, [this] {
    if (PlayerData::Diamonds >= GameConfig::DiamondBuySpeedUp_) return;
    PlayerData::Diamonds += GameConfig::DiamondBuySpeedUp_;
    PlayerData::SaveDiamonds();
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds);
  });
}

engine::Routine TutorialManager::PanelStep(engine::Vec2 hudButton, const TutorialPanelHook* panel,
                                           std::function<void()> gift) {
  co_await OpeningWait();
  SetHandPress(hudButton);
  co_await WaitForPress();
  const auto isOpen = [panel] { return panel->IsOpen && panel->IsOpen(); };
  if (!isOpen()) co_await engine::WaitSeconds{PanelOpenSeconds};
  if (!isOpen()) {
    DisableHand();
    co_return;
  }
  gift();
  // The panel pops in from its centre: its buttons stand where they belong once it has opened.
  co_await engine::WaitRealSeconds{DialogFrame::OpenSeconds};
  SetHandPress(panel->PositionOfButton ? panel->PositionOfButton() : hudButton);
  co_await WaitForPress();
  // The guide's next line waits for the panel to close: the hand shows the way out rather than
  // leaving the player under a panel with nothing to say what comes next.
  if (isOpen() && panel->PositionOfClose) {
    SetHandPress(panel->PositionOfClose());
    while (isOpen()) co_await engine::NextFrame{};
  }
  DisableHand();
}
