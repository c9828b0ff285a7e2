/*
 * Builds errands for the offers behind the HUD's panels. Each public function first checks that
 * its manager exists, that the panel is usable and, apart from the diamond pack, that the offer
 * stands now; otherwise it returns nullopt. The errand it returns opens the panel, acts in the
 * dialog and closes it with the back key. Its steps keep pointers to managers and references to
 * frames and to videosWatched, which must stay alive until the errand is over.
 */
#include "simulate/offer_errands.h"

#include "boosts/more_cash_manager.h"
#include "boosts/speed_up_manager.h"
#include "diamonds/diamond_item_view.h"
#include "diamonds/diamond_manager.h"
#include "diamonds/ui_diamond_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/game_config.h"
#include "foundation/player_data.h"
#include "missions/mission_items.h"
#include "missions/mission_manager.h"
#include "missions/ui_mission_manager.h"
#include "simulate/board_hand.h"
#include "simulate/errand_steps.h"
#include "ui/dialog_frame.h"
#include "wheel/ui_wheel_lucky.h"
#include "wheel/wheel_lucky_manager.h"

namespace {

using errand_steps::Tap;
using Outcome = Errand::Outcome;

constexpr double SpinPatience = 20.0;  // s: the wheel turns for a few seconds
constexpr int MostClaimsPerVisit = 20;  // a claim the game ignores ends the visit after this many

// Taps the named button of the open dialog's card.
Errand::Act TapNamed(const DialogFrame& frame, const char* name) {
  // The button is looked up when the step runs, as the dialog's card may change after the errand
  // is built. The name is kept as a bare pointer, so pass a string literal.
  return [&frame, name](BoardHand& hand) {
    engine::Transform* button = errand_steps::FindInTree(frame.content(), name);
    // No such button: the errand ends here, and the steps queued after this one are not played.
    if (button == nullptr) return Outcome::End;
    return Tap(hand, button->position());
  };
}

bool Always() { return true; }

// A boost's dialog opened from the HUD, its video button pressed and the video watched, the dialog closed.
Errand BoostVideo(const char* name, HudPanel panel, const DialogFrame& frame, const char* button, int& videosWatched) {
  Errand errand(name);
  errand_steps::OpenFromHud(errand, panel, frame);
  errand.Then(Always, TapNamed(frame, button));
  errand_steps::WatchVideo(errand, videosWatched);
  errand_steps::CloseWithBack(errand, frame);
  return errand;
}

// Gives the first row whose reward can be claimed, daily missions before normal ones, or nullptr.
// Hidden rows are skipped because a tap could not reach their button.
MissionItems* FinishedRow(const UIMissionManager& panel) {
  for (const auto* rows : {&panel.DailyMissionItems_, &panel.NormalMissionItems_}) {
    for (MissionItems* row : *rows) {
      if (row->IsCompletedMission && row->ClaimButton_ != nullptr && row->gameObject().activeInHierarchy()) return row;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<Errand> TakeFreeDiamonds(int& videosWatched) {
  const DiamondManager* shop = DiamondManager::Instance;
  if (shop == nullptr || !errand_steps::PanelUsable(HudPanel::DiamondsShop)) return std::nullopt;
  const DialogFrame& frame = shop->frame();
  Errand errand("diamond shop's free pack");
  errand_steps::OpenFromHud(errand, HudPanel::DiamondsShop, frame);
  // The lock is read inside the open shop, not when the errand is built, so a locked pack costs a
  // short visit: back out and end before the video steps.
  errand.Then(Always, [shop](BoardHand& hand) {
    const DiamondItemView& pack = *shop->view().ItemViewFree_;
    if (pack.IsLocked) {
      hand.Back();  // not free yet: the player looks again later
      return Outcome::End;
    }
    return Tap(hand, pack.transform().Find("Buy")->position());
  });
  errand_steps::WatchVideo(errand, videosWatched);
  errand_steps::CloseWithBack(errand, frame);
  return errand;
}

std::optional<Errand> TakeSpeedUp(int& videosWatched) {
  const SpeedUpManager* boost = SpeedUpManager::Instance;
  if (boost == nullptr || !errand_steps::PanelUsable(HudPanel::SpeedUp)) return std::nullopt;
  // A whole video's time must fit under the cap. If the cap were 100 and a video gave 20, a boost
  // with 80 left would still take one and a boost with 81 would not.
  if (static_cast<float>(boost->CurrentTime_ + GameConfig::TimeSpeedUp) > GameConfig::MaxTimeSpeedUp) return std::nullopt;
  return BoostVideo("speed-up video", HudPanel::SpeedUp, boost->frame(), "Free", videosWatched);
}

std::optional<Errand> TakeMoreCash(int& videosWatched) {
  const MoreCashManager* boost = MoreCashManager::Instance;
  if (boost == nullptr || !errand_steps::PanelUsable(HudPanel::MoreCash)) return std::nullopt;
  if (boost->CurrentTime_ >= MoreCashManager::WatchAdsBelowSeconds) return std::nullopt;
  return BoostVideo("more-cash video", HudPanel::MoreCash, boost->frame(), "Watch", videosWatched);
}

std::optional<Errand> SpinWheel(int& videosWatched) {
  const WheelLuckyManager* wheel = WheelLuckyManager::Instance;
  if (wheel == nullptr || !errand_steps::PanelUsable(HudPanel::WheelLucky)) return std::nullopt;
  // Without a spin left, or with the wheel still busy from an earlier one, opening the panel would
  // gain nothing.
  if (PlayerData::LastNumberTurnSpin_ < 1 || wheel->IsBusy) return std::nullopt;
  const DialogFrame& frame = wheel->frame();
  const auto spin = [wheel](BoardHand& hand) { return Tap(hand, wheel->view().spin_button->transform().position()); };
  Errand errand("lucky wheel spin");
  errand_steps::OpenFromHud(errand, HudPanel::WheelLucky, frame);
  // Decided once, while building. With the spins still locked the first tap on the spin button
  // brings up the video, and the wheel turns on the second tap, after the flag is set; with them
  // unlocked a single tap is enough.
  if (!PlayerData::IsWatchAdsForSpin) {
    errand.Then(Always, spin);
    errand_steps::WatchVideo(errand, videosWatched);
    errand.Wait([] { return PlayerData::IsWatchAdsForSpin; });
  }
  errand.Then(Always, spin);
  // The wheel must have stopped before the reward image is tapped, and this takes longer than a
  // dialog's opening, hence a patience of its own.
  errand.Wait([wheel] { return wheel->IsReadyToGetReward; }, {.patience = SpinPatience});
  errand.Then(Always, [wheel](BoardHand& hand) {
    return Tap(hand, wheel->view().PanelImageReward_->transform().position());
  });
  // The reward has to be settled before the back key, so the dialog is not left while the wheel is
  // busy.
  errand.Wait([wheel] { return !wheel->IsBusy; });
  errand_steps::CloseWithBack(errand, frame);
  return errand;
}

std::optional<Errand> ClaimMissions() {
  const MissionManager* missions = MissionManager::Instance;
  const UIMissionManager* panel = UIMissionManager::Instance;
  if (missions == nullptr || panel == nullptr || !errand_steps::PanelUsable(HudPanel::Mission)) return std::nullopt;
  if (!missions->IsHaveMissionCompleted()) return std::nullopt;
  const DialogFrame& frame = panel->frame();
  Errand errand("mission rewards");
  errand_steps::OpenFromHud(errand, HudPanel::Mission, frame);
  // The counter lives in the lambda, hence mutable, and starts at 0 for each errand. With three
  // finished rows the step taps three times and moves on at the fourth call, which finds none. If
  // a row stays finished in spite of the taps, the 21st call moves on after 20 taps.
  errand.Then(Always, [panel, claims = 0](BoardHand& hand) mutable {
    MissionItems* row = FinishedRow(*panel);
    if (row == nullptr || ++claims > MostClaimsPerVisit) return Outcome::Next;
    hand.TapScreen(row->ClaimButton_->transform().position());
    return Outcome::Again;
  });
  errand_steps::CloseWithBack(errand, frame);
  return errand;
}
