/*
 * Plays a visit to the diamond shop as a small state machine, advanced by at most one stage per
 * Continue call. Start taps the shop's button and enters Opening; Choosing, Watching and Closing
 * follow, and stageSince_ times the current one. A locked pack or a timeout in Opening or Choosing
 * goes straight to Closing through Finish, so that the shop is still backed out of.
 */
#include "simulate/free_diamond_pack.h"

#include "diamonds/diamond_item_view.h"
#include "diamonds/diamond_manager.h"
#include "diamonds/ui_diamond_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "services/house_ad_view.h"
#include "services/house_ads.h"
#include "simulate/board_hand.h"
#include "ui/dialog_frame.h"
#include "ui/hud_layout.h"

namespace {

// The "+" on the diamond counter opens the shop.
constexpr engine::Vec2 DiamondsButton = hud_layout::DiamondPlate + engine::Vec2{hud_layout::CurrencyPlusOffset, 0};
constexpr double StageTimeoutSeconds = 3.0;  // a step the game did not answer in this long failed

HouseAdView* AdView() {
  auto* ads = dynamic_cast<HouseAds*>(&engine::Engine::Get().ads());
  return ads != nullptr ? ads->View() : nullptr;
}

}  // namespace

bool FreeDiamondPack::Start(BoardHand& hand, double now) {
  // lastVisit_ begins at minus 120, so a first call at 0 s gives 120 and passes; after a visit
  // started at 50 s the next can start at 170 s.
  if (DiamondManager::Instance == nullptr || now - lastVisit_ < VisitEverySeconds) return false;
  lastVisit_ = now;
  hand.TapScreen(DiamondsButton);
  stage_ = Stage::Opening;
  stageSince_ = now;
  return true;
}

bool FreeDiamondPack::Continue(BoardHand& hand, double now) {
  if (stage_ == Stage::None) return false;
  DiamondManager* shop = DiamondManager::Instance;
  HouseAdView* ad = AdView();
  // Without the shop or the ad view no stage can go on, so the visit is dropped without a gesture.
  if (shop == nullptr || ad == nullptr) {
    stage_ = Stage::None;
    return false;
  }
  const bool late = now - stageSince_ > StageTimeoutSeconds;
  switch (stage_) {
    case Stage::Opening:
      // An open frame is still popping in, so the tap on the pack waits until OpenSeconds have
      // passed since the stage began.
      if (shop->frame().IsOpen() && now - stageSince_ > DialogFrame::OpenSeconds) {
        DiamondItemView& pack = *shop->view().ItemViewFree_;
        if (pack.IsLocked) {
          Finish(now);
        } else {
          hand.TapScreen(pack.transform().Find("Buy")->position());
          stage_ = Stage::Choosing;
          stageSince_ = now;
        }
      } else if (late) {
        Finish(now);
      }
      break;
    case Stage::Choosing:
      if (ad->IsPlaying()) {
        stage_ = Stage::Watching;
        stageSince_ = now;
      } else if (late) {
        Finish(now);  // no video was ready: the game said so, and the player goes on
      }
      break;
    case Stage::Watching:
      if (ad->SecondsLeft() <= 0.0f) {
        hand.TapScreen(ad->Parts().button->transform().position());
        ++watched;
        Finish(now);
      }
      break;
    case Stage::Closing:
      // The video has to be gone first, so that the back key reaches the shop and not the ad.
      if (!ad->IsPlaying()) {
        if (shop->frame().IsOpen()) hand.Back();
        stage_ = Stage::None;
      } else if (late) {
        stage_ = Stage::None;
      }
      break;
    case Stage::None:
      break;
  }
  return true;
}

void FreeDiamondPack::Finish(double now) {
  stage_ = Stage::Closing;
  stageSince_ = now;
}
