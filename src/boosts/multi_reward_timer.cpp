// The multiplied reward's end: MoreCashManager checks the time left once a second while it runs,
// on the engine's clock like the boosts, and ends it when none is left.
#include <algorithm>
#include <chrono>

#include "boosts/more_cash_manager.h"
#include "combat/game_action_manager.h"
#include "foundation/player_data.h"
#include "foundation/utc_time.h"
#include "ui/ui_game_manager.h"

void MoreCashManager::RefreshMultiRewardCoins() {
  const int left = MultiRewardLeft();
  SetMultiRewardRunning(left > 0);
  if (left > 0) return;
  PlayerData::TotalTimeMultiRewardCoins = 0;
  PlayerData::SaveTotalTimeMultiRewardCoins();
  if (GameActionManager* actions = GameActionManager::Instance) actions->SetMultiRewardCoins(0);
}

int MoreCashManager::MultiRewardLeft() {
  using std::chrono::seconds;
  const engine::UtcTime now = Helper::GetUtcTime();
  engine::UtcTime start = Helper::ParseUtcTime(PlayerData::LastTimeMultiRewardCoins_);
  if (MultiRewardCheckedAt_ && now < *MultiRewardCheckedAt_) {
    start -= *MultiRewardCheckedAt_ - now;
    PlayerData::LastTimeMultiRewardCoins_ = Helper::ToUtcTimeString(start);
    PlayerData::SaveLastTimeMultiRewardCoins();
  }
  MultiRewardCheckedAt_ = now;
  const int total = PlayerData::TotalTimeMultiRewardCoins;
  const long long left = std::chrono::duration_cast<seconds>(start + seconds(total) - now).count();
  // Never more than was granted, whatever the clock read when it was granted.
  return static_cast<int>(std::clamp<long long>(left, 0, total));
}

void MoreCashManager::SetMultiRewardRunning(bool running) {
  if (running == MultiRewardRunning_) return;
  MultiRewardRunning_ = running;
  if (UIGameManager* hud = UIGameManager::Instance) hud->SetStateFxXCoins(running);
}
