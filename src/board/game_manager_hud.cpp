// What the board asks of the HUD: where coins and experience fly to, the end-of-wave banners, and
// the note that a slot may be free again for the reward boxes. Each call is skipped without a HUD.
#include <string>

#include "board/game_manager.h"
#include "engine/format.h"
#include "engine/routine.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/player_data.h"
#include "ui/ui_game_manager.h"

namespace {

constexpr int GameOverPenaltyPercent = 2;  // GameOverPenalty as the banner says it

}  // namespace

engine::Vec2 GameManager::HudCornerPosition() const { return {-XPosition_Range_Camera, YPosition_Range_Camera}; }

engine::Vec2 GameManager::HudCoinsPosition() const {
  if (const UIGameManager* hud = UIGameManager::Instance) return hud->GetPositionHubCoins();
  return HudCornerPosition();
}

engine::Vec2 GameManager::HudExpPosition() const {
  if (const UIGameManager* hud = UIGameManager::Instance) return hud->GetPositionHubExp();
  return HudCornerPosition();
}

void GameManager::RefreshHudRewardCondition() const {
  if (UIGameManager* hud = UIGameManager::Instance) hud->RefreshRandomRewardCondition();
}

// The banners are the HUD's routines: the board only waits for them, so a HUD that goes mid-way
// takes its banner along and ends the wait.
engine::Routine GameManager::ShowNewWaveBanner() {
  UIGameManager* hud = UIGameManager::Instance;
  if (hud == nullptr) co_return;
  co_await engine::WaitRoutine{
      hud->EnableNewWave(engine::Format(ApplicationLanguage::Text_description_new_wave, PlayerData::LevelRound))};
}

engine::Routine GameManager::ShowGameOverBanner(double penalty) {
  UIGameManager* hud = UIGameManager::Instance;
  if (hud == nullptr) co_return;
  std::string amount;
  if (ApplicationManager* application = ApplicationManager::Instance) {
    amount = application->AppendFromCashUnit(penalty, PlayerData::CoinUnit);
  }
  co_await engine::WaitRoutine{hud->EnableGameOver(
      engine::Format(ApplicationLanguage::Text_description_wave_failed, PlayerData::LevelRound),
      engine::Format(ApplicationLanguage::Text_description_wave_lost, GameOverPenaltyPercent, amount))};
}
