/*
 * Keeps the free pack's wait and shows it in the shop. RefreshTime derives the wait from the saved
 * stamp and the UTC clock, while CountDown lowers the shown seconds between refreshes. Start,
 * resuming the application, opening the shop and a finished video each refresh it.
 */
#include "diamonds/diamond_manager.h"

#include <algorithm>
#include <chrono>

#include "diamonds/ui_diamond_manager.h"
#include "foundation/game_config.h"
#include "foundation/player_data.h"
#include "foundation/time_text.h"
#include "foundation/utc_time.h"
#include "ui/dialog_frame.h"

void DiamondManager::Awake() {
  Singleton::Awake();
  // A duplicate stops here and leaves the view alone.
  if (!IsInstance()) return;
  UiDiamondManager_->Init();
  IsUpdate = true;
}

void DiamondManager::Start() {
  RefreshTime();
  StartRoutine(CountDown());
}

void DiamondManager::OnDestroy() {
  IsUpdate = false;
  Singleton::OnDestroy();
}

void DiamondManager::OnApplicationPause(bool paused) {
  if (!paused) RefreshTime();
}

void DiamondManager::EnableHud() {
  Frame_->Open(*this);
  UiDiamondManager_->EnableHud();
  // CountDown skips its work while the shop is closed, so the seconds are stale by now.
  RefreshTime();
  IsEnable = true;
}

void DiamondManager::DisableHud() {
  Frame_->Close(*this);
  IsEnable = false;
}

void DiamondManager::RefreshTime() {
  const engine::UtcTime back = Helper::ParseUtcTime(PlayerData::LastTimeWatchAdsForFreeDiamonds_) +
                               std::chrono::seconds(GameConfig::MaxTimeWaitingAdsForFreeDiamonds);
  const double remaining =
      std::max(0.0, std::chrono::duration<double>(back - Helper::GetUtcTime()).count());
  TimeForWaiting_ = static_cast<int>(remaining);
  // True means a wait is running. With 0.4 s left the shown time is already 0, but the pack stays
  // locked.
  IsReadyUpdate_ = remaining > 0.0;
  UiDiamondManager_->UpdateTime(Helper::ConvertToTime(TimeForWaiting_));
  UiDiamondManager_->UpdateState(!IsReadyUpdate_);
}

engine::Routine DiamondManager::CountDown() {
  while (IsUpdate) {
    co_await engine::WaitSeconds{1.0f};
    if (!IsReadyUpdate_ || !IsEnable) continue;
    if (TimeForWaiting_ < 1) {
      IsReadyUpdate_ = false;
      TimeForWaiting_ = 0;
      // The clock decides, not the count: if time remains, this sets the wait running again.
      RefreshTime();
    } else {
      TimeForWaiting_ -= 1;
      UiDiamondManager_->UpdateTime(Helper::ConvertToTime(TimeForWaiting_));
    }
  }
}
