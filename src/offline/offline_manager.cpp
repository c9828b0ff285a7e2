/*
 * Works out what the time away is worth, holds that amount as an offer and pays it once when the
 * panel closes. EnableOfflineProfit computes the amount and asks for the panel, through the dialog
 * queue if there is one. Both offers multiply the stored amount and then close the panel the way
 * the collect button does, so the payment is made in DisableHud. The offer flag ties these steps
 * together: it is set when there is something to pay and cleared just before paying.
 */
#include "offline/offline_manager.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "combat/game_action_manager.h"
#include "engine/format.h"
#include "engine/log.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/game_config.h"
#include "foundation/player_data.h"
#include "foundation/time_text.h"
#include "foundation/utc_time.h"
#include "offline/offline_data.h"
#include "offline/ui_offline_manager.h"
#include "services/rewarded_ad.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_queue.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_game_manager.h"

namespace {

constexpr double SecondsPerHour = 3600.0;

// "$" before an amount, as the panel writes every amount.
std::string Dollars(ApplicationManager* app, double value, int unit) {
  // Without an application manager the amount cannot be written out, so the sign stands alone.
  return app != nullptr ? "$" + app->AppendFromUnit(value, unit) : std::string("$");
}

// Seconds from the last-online stamp to now; nullopt, with the reason in the log, when the stamp
// cannot be read or lies in the future.
std::optional<double> SecondsAway() {
  const std::optional<engine::UtcTime> then = Helper::TryParseUtcTime(PlayerData::LastTimeOnline_);
  if (!then) {
    engine::LogWarning("OfflineManager > EnableOfflineProfit(), log: the last-online time \"{0}\" cannot be read, "
                       "no offline earnings",
                       PlayerData::LastTimeOnline_);
    return std::nullopt;
  }
  const double away = std::chrono::duration<double>(Helper::GetUtcTime() - *then).count();
  if (away < 0.0) {
    engine::LogWarning("OfflineManager > EnableOfflineProfit(), log: the last-online time {0} is {1} s ahead of the "
                       "clock (was it set back?), no offline earnings",
                       PlayerData::LastTimeOnline_, -away);
    return std::nullopt;
  }
  return away;
}

}  // namespace

void OfflineManager::Awake() {
  Singleton::Awake();
  // A duplicate must not take over the view's Manager_ pointer.
  if (!IsInstance()) return;
  UiOfflineManager_->Manager_ = this;
  UiOfflineManager_->Init();
}

void OfflineManager::EnableOfflineProfit(double profitPerSec, int profitUnit) {
  IsWatchAdsCompleted = false;
  const std::optional<double> away = SecondsAway();
  // A moment away (a restart, the first frames of a first start) is no absence to welcome back from.
  const double seconds = away && *away >= MinSecondsAway ? OfflineData_->GetMaxSeconds(*away) : 0.0;
  // An amount below 1 counts as no earnings only in unit 0: 0.7 there stops the offer, while 0.7
  // in unit 1 is worth 700 and goes on.
  const bool earns = !(std::trunc(profitPerSec) == 0.0 && profitUnit == 0);
  // Whole hours, rounded down, choose the row: 7199 s is looked up as 1 hour.
  const float share = OfflineData_->GetPercentProfit(static_cast<int>(seconds / SecondsPerHour));
  if (seconds <= 0.0 || !earns || share <= 0.0f) {
    PlayerData::SaveLastTimeOnline();
    return;
  }
  // The share shortens the time instead of scaling the rate: 7200 s at 0.5 pays for 3600 s, and
  // the panel shows that shorter time as well.
  const double paidSeconds = seconds * static_cast<double>(share);
  Helper::AddValue(RevenueOffline_, RevenueUnit_, profitPerSec, profitUnit, paidSeconds);
  // Set before the panel is asked for, since the offers and the payment do nothing without it.
  HasOffer_ = true;
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  UIOfflineManager& view = *UiOfflineManager_;
  view.UpdateTextRevenue(Dollars(app, RevenueOffline_, RevenueUnit_));
  view.EnableWatchAds();
  EnableOfflineManager();
  view.SetTimeAway(engine::Format(ApplicationLanguage::Text_description_get_revenue_for_times,
                                  Helper::ConvertToTime(paidSeconds)));
  for (const int times : {GameConfig::RevenueCanGetFromAds, GameConfig::RevenueCanGetFromDiamond}) {
    // Worked out on copies, so the stored amount stays unmultiplied until an offer is taken.
    double value = RevenueOffline_ * times;
    int unit = RevenueUnit_;
    Helper::FixUnit(value, unit);
    const std::string text = Dollars(app, value, unit);
    if (times == GameConfig::RevenueCanGetFromAds) {
      view.SetRevenueFromAds(text);
    } else {
      view.SetRevenueFromDiamonds(text);
    }
  }
}

void OfflineManager::EnableOfflineManager() {
  if (DialogQueue* queue = DialogQueue::InstanceAwake()) {
    queue->Request(*this);
  } else {
    EnableHud();
  }
}

void OfflineManager::EnableHud() {
  Frame_->Open(*this);
  UiOfflineManager_->EnableHud();
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::WelcomeBackDialog);
}

void OfflineManager::DisableOfflineManager() {
  // Keeps a second tap from playing the sounds again once the offer is paid.
  if (!HasOffer_) return;
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  DisableHud();
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::OfflineGetCoins);
}

void OfflineManager::DisableHud() {
  UiOfflineManager_->Close();
  if (DialogQueue* queue = DialogQueue::InstanceAwake()) queue->Cancel(*this);
  if (!HasOffer_) return;
  // Cleared before paying, so a second call, even one made during the payment, finds no offer and
  // pays nothing.
  HasOffer_ = false;
  UpdateValueEarned();
}

void OfflineManager::UpdateValueEarned() {
  GameActionManager* effects = GameActionManager::InstanceAwake();
  UIGameManager* hud = UIGameManager::InstanceAwake();
  // Both are needed: the effects fly the coins and the HUD gives their target. The return in this
  // branch keeps the amount from also being added directly.
  if (effects != nullptr && hud != nullptr) {
    const engine::Vec2 origin{};
    effects->InstanceFxCoins(origin, hud->GetPositionHubCoins(), RevenueOffline_, RevenueUnit_);
    PlayerData::StampLastTimeOnline();
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) {
      effects->FxDisplayGold(origin, "+" + app->AppendFromUnit(RevenueOffline_, RevenueUnit_));
    }
    return;
  }
  Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, RevenueOffline_, RevenueUnit_);
  PlayerData::SaveCoins();
  PlayerData::StampLastTimeOnline();
  // Posted last, after the coins have changed, so that listeners read the new total.
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
}

void OfflineManager::WatchAdsForRevenue() {
  if (!HasOffer_) return;
  RewardedAd::Show(
      *this, [](OfflineManager& self) { self.OnWatchAdsCompleted(); },
      [](OfflineManager& self) { self.OnWatchAdsSkiped(); }, ReadyCheck::Toast);
}

void OfflineManager::OnWatchAdsCompleted() {
  IsWatchAdsCompleted = true;
  TakeMultiplied(GameConfig::RevenueCanGetFromAds);
}

void OfflineManager::OnWatchAdsSkiped() {
  if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->AlertNoAdsAvailable();
}

void OfflineManager::UseDiamondForRevenue() {
  if (!HasOffer_) return;
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (app == nullptr) return;
  // The amount is multiplied only when this returns true. Otherwise HasOffer_ stays set, so the
  // player can still collect or watch the video.
  if (app->IsMinusCurrency(GameConfig::DiamondUseForRevenueOffline, 0, CurrencyEnums::CurrencyId::Diamonds)) {
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds);
    OnBuyCompleted();
  } else {
    app->AlertNotEnoughCurrency(CurrencyEnums::CurrencyId::Diamonds);
  }
}

void OfflineManager::OnBuyCompleted() { TakeMultiplied(GameConfig::RevenueCanGetFromDiamond); }

void OfflineManager::TakeMultiplied(int times) {
  // A video that ends after the panel was closed another way pays nothing more.
  if (!HasOffer_) return;
  // Multiplied before the panel closes, because closing pays whatever is stored: at 3 times, 10
  // becomes 30.
  RevenueOffline_ *= times;
  Helper::FixUnit(RevenueOffline_, RevenueUnit_);
  UiOfflineManager_->DisableWatchAds();
  UiOfflineManager_->UpdateTextRevenue(Dollars(ApplicationManager::InstanceAwake(), RevenueOffline_, RevenueUnit_));
  DisableOfflineManager();
}
