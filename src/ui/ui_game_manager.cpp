/*
 * Writes the player's saved values into the HUD's counters, bars and panel buttons. Start sets the
 * state, subscribes to events and draws everything once; later events run the same update methods
 * again. The counters read PlayerData afresh at each call and ignore the event's payload, so a
 * caller changes the data first and posts the event after. The look of the panel buttons comes
 * from one method, which runs again when an opener, the level or the language changes.
 */
#include "ui/ui_game_manager.h"

#include <string>

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/scene/world_text.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"
#include "foundation/time_manager.h"
#include "ui/hud_screen.h"

namespace {

using ActionID = ActionEnums::ActionID;

constexpr float ExpBarSeconds = 0.2f;

// Calls SetActive only on a real change, so frequent refreshes leave an object already in the
// right state alone.
void SetActiveWhereDiffers(engine::Transform* target, bool active) {
  if (target != nullptr && target->gameObject().activeSelf() != active) target->gameObject().SetActive(active);
}

}  // namespace

UIGameManager::UIGameManager(HudTables tables) : Tables_(tables) {}

void UIGameManager::Start() {
  // A HUD that is not the singleton's instance stops before it subscribes to anything.
  if (!IsInstance()) return;
  CurrentProcessTimeGetReward_ = RewardBoxSeconds;
  MaxTimeGetReward_ = RewardBoxSeconds;
  // Has to come before InitDataBuy, since it puts level_buying back to 0.
  InitParameter();
  InitDataBuy(1);
  if (TimeManager* time = TimeManager::InstanceAwake()) {
    Listeners_.push_back(time->SubscribeTimeUpdate<&UIGameManager::HandleOnUpdateTime>(this));
  }
  UpdateTextCoins(false);
  UpdateTextDiamonds(false);
  UpdateTextCoca(false);
  UpdateTextLevel();
  UpdateTextExp();
  RegisterActions();
  UpdateTextProfitPerSec();
  RefreshMissionMarkers();
  RefreshRewardTimer();
}

void UIGameManager::InitParameter() {
  CoinDisplay_ = PlayerData::Coins;
  IsReady_ = true;
  IsInteractReady_ = true;
  // The price text has a screen position while the tap effect spawns in the world, hence the
  // conversion.
  position_box = item_price_buy != nullptr ? HudWorldOfScreen(item_price_buy->transform().position()) : engine::Vec2{};
  level_buying = 0;
}

void UIGameManager::RegisterActions() {
  // The handler is a template argument, which a lambda can only take through the spelled-out
  // operator() calls below. Each subscription is kept in Listeners_ and so lasts as long as the
  // HUD.
  const auto listen = [this]<auto Handler>(ActionID id) {
    Listeners_.push_back(ActionManagerExtension::SubscribeActionEvent<Handler>(this, id, this));
  };
  listen.operator()<&UIGameManager::HandleOnRefreshCoins>(ActionID::RefreshUICoins);
  listen.operator()<&UIGameManager::HandleOnRefreshCoca>(ActionID::RefreshUICoca);
  listen.operator()<&UIGameManager::HandleOnRefreshDiamonds>(ActionID::RefreshUIDiamonds);
  listen.operator()<&UIGameManager::HandleStateInteractUi>(ActionID::SetStateInteractUI);
  listen.operator()<&UIGameManager::HandleStateRefreshLanguage>(ActionID::RefreshLanguage);
  listen.operator()<&UIGameManager::HandleStateMissionComplete>(ActionID::RefreshUICompleteMission);
  listen.operator()<&UIGameManager::HandleSpeedUp>(ActionID::SpeedUp);
  listen.operator()<&UIGameManager::HandleMoreCash>(ActionID::MoreCash);
}

// The profit line is built from a localised pattern and the captions are copied from localised
// strings, so both must be written again.
void UIGameManager::HandleStateRefreshLanguage(const engine::Payload&) {
  UpdateTextProfitPerSec();
  RefreshPanelButtons();
}

void UIGameManager::UpdateTextCoins(bool /*IsAnimation*/) {
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (TextCoins_ != nullptr && app != nullptr)
    TextCoins_->SetText(app->GetPlayerCoinsText(PlayerData::Coins, PlayerData::CoinUnit));
}

void UIGameManager::UpdateTextCoca(bool /*IsAnimation*/) {
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (TextCoca_ != nullptr && app != nullptr) TextCoca_->SetText(app->GetPlayerCocaText(PlayerData::Coca, PlayerData::CocaUnit));
}

void UIGameManager::UpdateTextDiamonds(bool /*IsAnimation*/) {
  if (TextDiamonds_ != nullptr) TextDiamonds_->SetText(std::to_string(PlayerData::Diamonds));
}

void UIGameManager::UpdateTextLevel() {
  if (TextLevel_ != nullptr) TextLevel_->SetText(std::to_string(PlayerData::Level));
  // A new level can open a gate, so the lock badges are worked out again.
  RefreshPanelButtons();
}

void UIGameManager::UpdateTextExp() {
  const int need = Contains::ExpNeedReach;
  // Also keeps a zero need out of the division further down.
  if (need < 1) {
    if (LevelProcess_ != nullptr) {
      // A fill still on its way would overwrite the full bar on the next frame.
      tweens().Complete(LevelProcess_->gameObject());
      LevelProcess_->SetFillAmount(1.0f);
    }
    if (TextExp_ != nullptr) TextExp_->SetText("MAX");
    return;
  }
  if (LevelProcess_ != nullptr) {
    // Ends the previous fill first, so that two tweens never drive the bar together. With 30 of
    // 120 experience the new one runs to 0.25.
    tweens().Complete(LevelProcess_->gameObject());
    tweens().Fill(*LevelProcess_, static_cast<float>(PlayerData::Exp) / static_cast<float>(need), ExpBarSeconds);
  }
  if (TextExp_ != nullptr) TextExp_->SetText(engine::Format("{0}/{1}", PlayerData::Exp, need));
}

void UIGameManager::UpdateTextProfitPerSec() {
  // ProfitPerSecText fills ProfitValue_ as a side effect of the test; when it returns false the
  // old line stays.
  if (TextProfitPerSec_ == nullptr || !ProfitPerSecText(ProfitValue_)) return;
  // AppendFormat adds to the end, so without this the line would grow at each refresh.
  ProfitText_.clear();
  engine::AppendFormat(ProfitText_, ApplicationLanguage::Text_description_earning_each_sec, {ProfitValue_});
  TextProfitPerSec_->SetText(ProfitText_);
}

void UIGameManager::RefreshMissionMarkers() {
  // Calling an empty std::function throws, so it is tested before the call.
  const bool completed = IsHaveMissionCompleted && IsHaveMissionCompleted();
  SetActiveWhereDiffers(FxMissionAura_, completed);
  SetActiveWhereDiffers(icon_new_mission, completed);
}

// Redraws the buttons at once, so an opener may be set or taken out after Start too.
void UIGameManager::SetPanelOpener(HudPanel panel, std::function<void()> opener) {
  PanelOpeners_[HudPanelIndex(panel)] = std::move(opener);
  RefreshPanelButtons();
}

bool UIGameManager::HasPanel(HudPanel panel) const { return static_cast<bool>(PanelOpeners_[HudPanelIndex(panel)]); }

void UIGameManager::RefreshPanelButtons() {
  for (std::size_t index = 0; index < HudPanelCount; ++index) {
    // Relies on the HudPanel values running from 0 without gaps.
    const auto panel = static_cast<HudPanel>(index);
    HudPanelButton& view = panel_buttons[index];
    const bool present = HasPanel(panel);
    const int gate = HudPanelRequiredLevel(panel);
    // A button without its panel keeps answering: a tap says the panel is coming.
    if (view.button != nullptr) view.button->greyed = !present;
    SetActiveWhereDiffers(view.soon_badge, !present);
    // Needs the panel present, so it never shows together with the soon badge. With a gate of 5,
    // level 4 shows the lock and level 5 hides it; a gate of 0 never locks.
    SetActiveWhereDiffers(view.lock_badge, present && gate > 0 && PlayerData::Level < gate);
    if (view.lock_level != nullptr && gate > 0) view.lock_level->SetText(std::to_string(gate));
    if (view.label != nullptr && view.label_text != nullptr) view.label->SetText(*view.label_text);
  }
}

void UIGameManager::RefreshRewardTimer() {
  if (image_reward_timer == nullptr || MaxTimeGetReward_ <= 0.0f) return;
  // The time counts down while the image fills up: 12 of 12 s left gives 0, 3 s left gives 0.75.
  image_reward_timer->SetFillAmount(1.0f - CurrentProcessTimeGetReward_ / MaxTimeGetReward_);
}
