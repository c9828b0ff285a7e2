/*
 * Puts together the more-cash dialog and its HUD countdown. The dialog builder makes the frame,
 * adds the manager, then fills the card and hands the manager each piece it will update, with the
 * taps routed back to it. The countdown is a separate step, because it hangs on a button the HUD
 * must already have.
 */
#include "boosts/more_cash_builder.h"

#include "boosts/boost_hub.h"
#include "boosts/boost_widgets.h"
#include "boosts/boosts_art.h"
#include "boosts/more_cash_manager.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "foundation/application_language.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/hud_art.h"
#include "ui/hud_layout.h"
#include "ui/ui_game_manager.h"

namespace {

using engine::Vec2;

// The card, and its pieces from the top down (offsets from the card's centre, y down).
constexpr Vec2 MoreCashCard{460, 440};
// From top to bottom the pieces span -182 to -78 (icon), -76 to -34 (profit line), -17 to 17 (bar)
// and 58 to 142 (button). The card ends at 220, and a taller piece needs its neighbours moved.
constexpr float MoreCashIconY = -130;
constexpr float ProfitY = -55;
constexpr float MoreCashBarY = 0;
constexpr float ButtonY = 100;
constexpr Vec2 MoreCashButtonSize{300, 84};

}  // namespace

MoreCashManager& BuildMoreCashDialog(engine::Engine& engine, engine::GameObject& managers) {
  DialogFrame& frame = BuildDialogFrame(
      engine, {.name = "More Cash", .size = MoreCashCard, .title = &ApplicationLanguage::Text_label_profit_speed});
  engine::Transform& card = frame.content();
  auto& manager = managers.AddComponent<MoreCashManager>(frame);
  manager.transform_hub = &card;

  boost_widgets::BadgeIcon(engine, card, frame.At({0, MoreCashIconY}), hud_art::ButtonGreen, hud_art::IconMoreCash);
  manager.label_get_profit = &boost_widgets::Line(engine, card, "Get Profit", frame.At({0, ProfitY}), 26);
  const boost_widgets::TimeBar bar = boost_widgets::BuildTimeBar(engine, card, frame.At({0, MoreCashBarY}));
  // The manager checks these pointers for null before it writes to them, so a piece left unset is
  // simply not refreshed.
  manager.time_process_bar = bar.fill;
  manager.text_time_duration = bar.text;
  const boost_widgets::PriceButton watch = boost_widgets::BuildPriceButton(
      engine, card, "Watch", dialog_art::ButtonGreen, boosts_art::Video, frame.At({0, ButtonY}), MoreCashButtonSize);
  watch.button->onClick.Add<&MoreCashManager::InteractWatchAds>(&manager);
  manager.button_watch_ads = watch.button;
  manager.text_watch_ads = watch.label;

  // The frame only asks to be closed. The manager does the closing, so its own shown flag stays in
  // step with the frame.
  frame.onCloseRequested.Add<&MoreCashManager::InteractClose>(&manager);
  return manager;
}

// Without a more-cash button on the HUD no countdown is built, and the boost itself still runs.
void BuildMoreCashHub(engine::Engine& engine, UIGameManager& hud) {
  HudPanelButton& button = hud.panel_buttons[HudPanelIndex(HudPanel::MoreCash)];
  if (button.button == nullptr) return;
  // One step below the column's top, shifted by the caption offset to sit at the button's caption.
  const Vec2 at{hud_layout::RightColumn,
                hud_layout::ColumnTop + hud_layout::ColumnStep + hud_layout::SideCaptionOffset};
  // No idle object is passed, so this countdown replaces nothing while it shows.
  const boost_widgets::Countdown countdown =
      boost_widgets::BuildCountdown(engine, button.button->transform(), "More Cash Timer", at, nullptr);
  countdown.root->AddComponent<UIMoreCashHub>(countdown.parts);
}
