/*
 * Appends ready-made steps to an Errand: a condition to wait for, often paired with an act played
 * through BoardHand. The conditions and acts are lambdas that look at the game when they run, so
 * building an errand taps nothing. They hold the dialog frame and the video counter by reference,
 * so both must outlive the errand. The video steps look up the ad view afresh through AdView.
 */
#include "simulate/errand_steps.h"

#include <cstring>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "foundation/player_data.h"
#include "services/house_ad_view.h"
#include "services/house_ads.h"
#include "simulate/board_hand.h"
#include "ui/dialog_frame.h"
#include "ui/ui_game_manager.h"

namespace errand_steps {

namespace {

constexpr double VideoPatience = 30.0;  // s: a rewarded video plays a few seconds

HouseAdView* AdView() {
  // The cast gives null when the engine runs another ads service, and VideoPlaying then reports
  // false.
  auto* ads = dynamic_cast<HouseAds*>(&engine::AdsOf(engine::LiveEngine()));
  return ads != nullptr ? ads->View() : nullptr;
}

bool VideoPlaying() {
  const HouseAdView* ad = AdView();
  return ad != nullptr && ad->IsPlaying();
}

}  // namespace

bool PanelUsable(HudPanel panel) {
  const UIGameManager* hud = UIGameManager::Instance;
  // The order matters: the button slot is read only once the HUD exists and has the panel.
  return hud != nullptr && hud->HasPanel(panel) && PlayerData::Level >= HudPanelRequiredLevel(panel) &&
         hud->panel_buttons[HudPanelIndex(panel)].button != nullptr;
}

engine::Vec2 HudButton(HudPanel panel) {
  // No null checks here, so PanelUsable must have held for this panel first.
  return UIGameManager::Instance->panel_buttons[HudPanelIndex(panel)].button->transform().position();
}

engine::Transform* FindInTree(engine::Transform& root, const char* name) {
  for (engine::Transform* child : root.children()) {
    if (child->gameObject().name() == name) return child;
    // Depth first: a match deep inside an earlier child wins over a later sibling.
    if (engine::Transform* found = FindInTree(*child, name)) return found;
  }
  return nullptr;
}

Errand::Outcome Tap(BoardHand& hand, engine::Vec2 screen) {
  hand.TapScreen(screen);
  return Errand::Outcome::Next;
}

void OpenFromHud(Errand& errand, HudPanel panel, const DialogFrame& frame) {
  errand.Then([] { return true; }, [panel](BoardHand& hand) { return Tap(hand, HudButton(panel)); });
  errand.Wait([&frame] { return frame.IsOpen(); });
  Settle(errand, frame);
}

void Settle(Errand& errand, const DialogFrame& frame) {
  errand.Wait([&frame] { return frame.IsOpen(); }, {.delay = DialogFrame::OpenSeconds + 0.1});
}

void CloseWithBack(Errand& errand, const DialogFrame& frame) {
  errand.Then([] { return true; }, [](BoardHand& hand) {
    hand.Back();
    return Errand::Outcome::Next;
  });
  errand.Wait([&frame] { return !frame.IsOpen(); });
}

void WatchVideo(Errand& errand, int& watched) {
  errand.Wait(VideoPlaying);
  // Due when the countdown ends or the video is gone. VideoPlaying is tested first because AdView
  // may be null without it.
  errand.Then(
      [] { return !VideoPlaying() || AdView()->SecondsLeft() <= 0.0f; },
      [&watched](BoardHand& hand) {
        if (!VideoPlaying()) return Errand::Outcome::Next;  // closed by the game itself
        ++watched;
        return Tap(hand, AdView()->Parts().button->transform().position());
      },
      {.patience = VideoPatience});
  errand.Wait([] { return !VideoPlaying(); });
}

std::optional<Errand> FinishShownAd(int& closed) {
  // Checked while building, since WatchVideo's first step would otherwise wait for a video nobody
  // asked for.
  if (!VideoPlaying()) return std::nullopt;
  Errand errand("ad shown");
  WatchVideo(errand, closed);
  return errand;
}

}  // namespace errand_steps
