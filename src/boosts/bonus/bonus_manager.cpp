/*
 * Runs one balloon through an endless coroutine: hide, wait until the saved stamp is old enough,
 * show, offer a drawn reward, leave. Two flags tie the rest to it: is_enabled_bonus_currency lets
 * taps and drift turns act on the balloon, and IsEnable holds its reward and its departure while
 * the dialog is open. Free cash is paid straight from the tap, other rewards after a video. Both
 * ways end in OnWatchAdsCompleted, which pays, writes a new stamp and only then restarts the
 * coroutine, since the delay is computed from that stamp.
 */
#include "boosts/bonus/bonus_manager.h"

#include <algorithm>
#include <chrono>

#include "boosts/bonus/bonus_data.h"
#include "boosts/coin_payment.h"
#include "combat/earning_manager.h"
#include "combat/fx_moving.h"
#include "combat/game_action_manager.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/tween_builder.h"
#include "engine/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/game_config.h"
#include "foundation/mission_manager_extension.h"
#include "foundation/player_data.h"
#include "foundation/saturating.h"
#include "foundation/utc_time.h"
#include "services/rewarded_ad.h"
#include "ui/dialog_frame.h"
#include "ui/hud_art.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_game_manager.h"

namespace {

using BonusId = BonusEnums::BonusId;

constexpr int MissionFromLevel = 2;  // the GetBonus mission counts above this player level

// Null means no currency icon: UpdateReward then hides both icon objects, as it does for FreeCash.
const char* CurrencyArt(BonusId id) {
  switch (id) {
    case BonusId::X5Cash:
      return hud_art::Coin;
    case BonusId::FreeDiamonds:
      return hud_art::Diamond;
    default:
      return nullptr;
  }
}

bool IsCash(BonusId id) { return id == BonusId::FreeCash || id == BonusId::X5Cash; }

}  // namespace

void BonusManager::Start() {
  if (!IsInstance()) return;
  InteractListener_ = ActionManagerExtension::SubscribeActionEvent<&BonusManager::OnInteractUI>(
      this, ActionEnums::ActionID::SetStateInteractUI, this);
  if (fx_moving_bonus != nullptr) {
    MovingListener_ = fx_moving_bonus->OnMovingEnd.Subscribe<&BonusManager::FxMovingBonusOnOnMovingEnd>(this);
  }
  RefreshAppearBonusCurrency();
}

void BonusManager::OnApplicationPause(bool paused) {
  // A bonus on screen stays; one still waiting recounts its wait from the stamp.
  if (!paused && !is_enabled_bonus_currency) RefreshAppearBonusCurrency();
}

void BonusManager::OnInteractUI(const engine::Payload& payload) { IsReady = payload.AsBool(IsReady); }

bool BonusManager::PostPositionBonusCoins(engine::Vec2 p) {
  if (IsEnable || !IsReady || !is_enabled_bonus_currency || transform_bonus_coins == nullptr) return false;
  if (const ApplicationManager* app = ApplicationManager::Instance; app != nullptr && app->IsDialogEnable) return false;
  // Stored before the hit test because the payment later starts its coins from this point, even if
  // the balloon has drifted on during the dialog.
  position_bonus_coins = transform_bonus_coins->position();
  const engine::Vec2 c = position_bonus_coins;
  const float w = width_bonus_currency / 2;
  const float h = height_bonus_currency / 2;
  // With the default 1.6 by 2.2 area and the balloon at (0, 0), x must lie between -0.8 and 0.8
  // and y between -1.1 and 1.1; a press exactly on an edge misses.
  const bool inside = c.x - w < p.x && p.x < c.x + w && c.y - h < p.y && p.y < c.y + h;
  if (!inside) return false;
  EnableBonusCurrency();
  return true;
}

void BonusManager::EnableBonusCurrency() {
  if (BonusCurrencyId_ != BonusId::FreeCash) {
    EnableHud();
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    return;
  }
  const engine::Vec2 below{position_bonus_coins.x, position_bonus_coins.y - 1.0f};
  if (GameActionManager* effects = GameActionManager::Instance) {
    effects->InstanceFxTapCoins(below);
    effects->InstanceFxTapFlower(below);
  }
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::BalloonClick);
  OnWatchAdsCompleted(BonusId::FreeCash, CurrencyData_->GetQuantity(BonusId::FreeCash, random()));
}

void BonusManager::InteractWatchAdsForReward() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  // The reward is not captured here: OnCompleteWatchAd reads BonusCurrencyId_ when the video ends.
  // That works because drift turns draw no new reward while IsEnable is set.
  RewardedAd::Show(*this, [](BonusManager& self) { self.OnCompleteWatchAd(); }, ReadyCheck::Alert);
}

void BonusManager::InteractClose() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  DisableHud();
}

void BonusManager::OnCompleteWatchAd() {
  OnWatchAdsCompleted(BonusCurrencyId_, CurrencyData_->GetQuantity(BonusCurrencyId_, random()));
}

// An id that is neither diamonds nor cash pays nothing, but still restarts the wait and closes the
// dialog.
void BonusManager::OnWatchAdsCompleted(BonusId id, int quantity) {
  if (id == BonusId::FreeDiamonds) {
    OnGetDiamondCurrency(quantity);
  } else if (IsCash(id)) {
    OnGetCashCurrency(quantity);
  }
  PlayerData::LastTimeAppearBonusCurrency_ = Helper::GetUtcTimeString();
  PlayerData::SaveLastTimeAppearBonusCurrency();
  // Needs the stamp written just above; with the old one, already due, the next balloon could come
  // back without a wait.
  RefreshAppearBonusCurrency();
  // Also reached for free cash tapped on the field, where the dialog was never opened.
  DisableHud();
  if (PlayerData::Level > MissionFromLevel) {
    MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::GetBonus);
  }
}

void BonusManager::EarningRate(double& rate, int& unit) const {
  const EarningManager* earnings = EarningManager::Instance;
  rate = earnings != nullptr ? earnings->ProfitPerSec() : 0.0;
  unit = earnings != nullptr ? earnings->ProfitUnit() : 0;
  // Only unit 0 has the floor: 0.4 at unit 0 becomes 1, while 0.4 at unit 1 stays as it is.
  if (unit == 0 && rate < 1.0) rate = 1.0;
}

// FreeCash and X5Cash are counted alike, as quantity seconds at the rate of this moment; they
// differ only by the quantity in their rows.
void BonusManager::OnGetCashCurrency(int quantity) {
  if (EarningManager::Instance == nullptr) return;
  double rate = 0.0;
  int unit = 0;
  EarningRate(rate, unit);
  double cash = 0.0;
  int cashUnit = 0;
  Helper::GetCashWithTime(cash, cashUnit, rate, unit, quantity);
  PayBoostCoins(cash, cashUnit, position_bonus_coins);
}

void BonusManager::OnGetDiamondCurrency(int quantity) {
  GameActionManager* effects = GameActionManager::Instance;
  const UIGameManager* hud = UIGameManager::Instance;
  // With both present the quantity is handed to the flying diamonds and the balance is not touched
  // here; the early return keeps it from being added a second time below.
  if (effects != nullptr && hud != nullptr) {
    effects->InstanceFxDiamonds({0.0f, 0.0f}, hud->GetPositionHubDiamonds(), quantity);
    return;
  }
  PlayerData::Diamonds = SaturatingAdd(PlayerData::Diamonds, quantity);
  PlayerData::SaveDiamonds();
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds);
}

void BonusManager::RefreshAppearBonusCurrency() {
  // The old coroutine has to stop first, or two loops would show, hide and scale the same balloon
  // and overwrite each other's flag.
  StopRoutine(handle_appear_bonus_currency);
  handle_appear_bonus_currency = StartRoutine(AppearBonusCurrency());
}

engine::Routine BonusManager::AppearBonusCurrency() {
  while (true) {
    using std::chrono::duration;
    // For a configured wait of 300 seconds, a stamp 100 seconds old leaves 200, and one 400
    // seconds old gives -100, which is clamped to 0.
    const auto due = Helper::ParseUtcTime(PlayerData::LastTimeAppearBonusCurrency_) +
                     std::chrono::seconds(GameConfig::MaxTimeWaitingAppearCurrency);
    // A stamp in the future (a clock set back) waits no longer than the whole wait.
    const float delay = std::clamp(duration<float>(due - Helper::GetUtcTime()).count(), 0.0f,
                                   static_cast<float>(GameConfig::MaxTimeWaitingAppearCurrency));
    // Cleared before the shrink, so that the leaving balloon takes no tap and draws no new reward
    // at a turn.
    is_enabled_bonus_currency = false;
    if (transform_bonus_coins != nullptr && transform_bonus_coins->gameObject().activeInHierarchy()) {
      engine::GameObject& balloon = transform_bonus_coins->gameObject();
      // A tap within the first PopSeconds restarts the coroutine while the balloon is still
      // growing; that tween must go, or it would work against the shrink.
      tweens().Kill(balloon);
      tweens().Scale(balloon, 0.0f, PopSeconds).SetEase(engine::Ease::InBack);
      // Hiding has to wait for the shrink to end, otherwise the balloon would vanish at once.
      co_await engine::WaitSeconds{PopSeconds};
    }
    SetBalloonShown(false);
    co_await engine::WaitSeconds{delay};

    SetBalloonShown(true);
    if (transform_bonus_coins != nullptr) {
      engine::GameObject& balloon = transform_bonus_coins->gameObject();
      balloon.transform().SetLocalScale({0.0f, 0.0f});
      tweens().Scale(balloon, ShownScale, PopSeconds);
    }
    is_enabled_bonus_currency = true;
    // No co_await lies between setting the flag and this draw, so no tap can land on the previous
    // reward.
    RandomBonusCurrency();
    co_await engine::WaitSeconds{StaySeconds};
    // Left alone: it drifts away once the player is not deciding over it, and the next one waits
    // as after a taken one.
    co_await engine::WaitUntil{[this] { return !IsEnable; }};
    // Without a fresh stamp the old one would normally be due already, and the next pass would
    // bring the balloon back with no wait.
    PlayerData::LastTimeAppearBonusCurrency_ = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeAppearBonusCurrency();
  }
}

void BonusManager::SetBalloonShown(bool shown) {
  if (transform_bonus_coins == nullptr) return;
  // The drift sits on the balloon's parent and starts from an end each time it is shown.
  engine::Transform* mover = fx_moving_bonus != nullptr ? &fx_moving_bonus->transform() : transform_bonus_coins;
  mover->gameObject().SetActive(shown);
}

void BonusManager::RandomBonusCurrency() {
  BonusCurrencyId_ = CurrencyData_->GetRandomBonus(random());
  UpdateReward();
}

// Fills the look and the shown amount only. Cash is counted here at the earnings of the draw, and
// the payment counts it again at its own moment without reading profit.
void BonusManager::UpdateReward() {
  const char* currency = CurrencyArt(BonusCurrencyId_);
  if (icon_currency != nullptr) {
    icon_currency->art.Set(currency != nullptr ? currency : "");
    icon_currency->gameObject().SetActive(currency != nullptr);
  }
  if (icon_currency_ui != nullptr) {
    icon_currency_ui->art.Set(currency != nullptr ? currency : "");
    icon_currency_ui->gameObject().SetActive(currency != nullptr);
  }
  const int quantity = CurrencyData_->GetQuantity(BonusCurrencyId_, random());
  profit = 0.0;
  profit_unit = 0;
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (BonusCurrencyId_ == BonusId::FreeDiamonds) {
    profit = quantity;
    if (label_value_get != nullptr && app != nullptr) label_value_get->SetText(app->AppendFromUnit(quantity, 0));
  } else if (IsCash(BonusCurrencyId_)) {
    double rate = 0.0;
    int unit = 0;
    EarningRate(rate, unit);
    Helper::GetCashWithTime(profit, profit_unit, rate, unit, quantity);
    if (label_value_get != nullptr && app != nullptr) label_value_get->SetText(app->AppendFromCashUnit(profit, profit_unit));
  }
  if (icon_reward != nullptr) icon_reward->art.Set(CurrencyData_->GetIcon(BonusCurrencyId_));
}

void BonusManager::FxMovingBonusOnOnMovingEnd() {
  // While the dialog is open the draw is skipped, so the reward on offer is still the one the
  // video pays.
  if (is_enabled_bonus_currency && !IsEnable) RandomBonusCurrency();
}

void BonusManager::EnableHud() {
  Frame_->Open(*this);
  RefreshLanguage();
  IsEnable = true;
}

void BonusManager::DisableHud() {
  Frame_->Close(*this);
  // Lets the board's presses and the drift's draws through again, and releases the coroutine if it
  // is waiting for the dialog to close.
  IsEnable = false;
}

void BonusManager::RefreshLanguage() {
  if (description_watch_ads != nullptr) description_watch_ads->SetText(ApplicationLanguage::Text_description_watch_to_get_free);
  if (label_bonus_reward != nullptr) label_bonus_reward->SetText(ApplicationLanguage::Text_label_bonus_reward);
}
