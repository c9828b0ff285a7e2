/*
 * Keeps a HUD marker in step with its timed boost: the base class shows and hides the parts, and
 * each subclass picks the manager to listen to. Enabling subscribes and sets the first look;
 * disabling drops both subscriptions.
 */
#include "boosts/boost_hub.h"

#include "boosts/more_cash_manager.h"
#include "boosts/speed_up_manager.h"
#include "boosts/ui_speed_up_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetShown;

}  // namespace

// Listen's answer sets the look at once, because the boost may have started or ended while the
// marker was disabled and not listening.
void BoostHub::OnEnable() { HandleState(Listen(State_, Time_)); }

void BoostHub::OnDisable() {
  State_.Reset();
  Time_.Reset();
}

void BoostHub::HandleState(bool running) {
  SetShown(Parts_.TransformTimeProcess_, running);
  SetShown(Parts_.TransformIdle_, !running);
}

void BoostHub::HandleTime(const std::string& text) {
  if (Parts_.TextProcessTimeOnHud_ != nullptr) Parts_.TextProcessTimeOnHud_->SetText(text);
}

bool UISpeedUpHub::Listen(engine::Subscription& state, engine::Subscription& time) {
  SpeedUpManager* manager = SpeedUpManager::Instance;
  if (manager == nullptr) return false;
  // The handlers are members of BoostHub, so the subscription is given the base pointer to match
  // them.
  state = manager->view().HandleStateSpeedUpHub.Subscribe<&BoostHub::HandleState>(static_cast<BoostHub*>(this));
  time = manager->view().HandleStateSpeedUpTime.Subscribe<&BoostHub::HandleTime>(static_cast<BoostHub*>(this));
  return manager->IsEnableSpeedUp();
}

bool UIMoreCashHub::Listen(engine::Subscription& state, engine::Subscription& time) {
  MoreCashManager* manager = MoreCashManager::Instance;
  if (manager == nullptr) return false;
  state = manager->HandleStateTimeHub.Subscribe<&BoostHub::HandleState>(static_cast<BoostHub*>(this));
  time = manager->HandleStateTimeText.Subscribe<&BoostHub::HandleTime>(static_cast<BoostHub*>(this));
  return manager->IsEnableMoreCash();
}
