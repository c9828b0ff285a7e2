/*
 * Assembles the speed-up dialog and its HUD countdown from shared widgets and wires them up. The
 * view sits on the dialog frame's object and receives pointers to the texts and the bar it will
 * write. Button presses and the frame's events go to the view, which passes presses and closing on
 * to the SpeedUpManager. The HUD countdown is a separate piece, hung under the HUD's own button.
 */
#include "boosts/speed_up_builder.h"

#include "boosts/boost_hub.h"
#include "boosts/boost_widgets.h"
#include "boosts/boosts_art.h"
#include "boosts/speed_up_manager.h"
#include "boosts/ui_speed_up_manager.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/hud_art.h"
#include "ui/hud_layout.h"
#include "ui/hud_widgets.h"
#include "ui/ui_game_manager.h"

namespace {

using engine::Vec2;
using namespace hud_widgets;

// The card, and its pieces from the top down (offsets from the card's centre, y down).
constexpr Vec2 SpeedUpCard{460, 480};
// On a card 480 high the edges lie at -240 and 240, so rows from -150 to 125 stay inside it.
constexpr float SpeedUpIconY = -150;
constexpr float SpeedInY = -75;
constexpr float SpeedUpBarY = -25;
constexpr float AddSecondsY = 30;
constexpr float SpeedUpDialogButtonsY = 125;
constexpr float SpeedUpDialogButtonX = 105;

}  // namespace

SpeedUpManager& BuildSpeedUpDialog(engine::Engine& engine, engine::GameObject& managers) {
  DialogFrame& frame = BuildDialogFrame(
      engine, {.name = "Speed Up", .size = SpeedUpCard, .title = &ApplicationLanguage::Text_label_speed_up});
  auto& view = frame.gameObject().AddComponent<UISpeedUpManager>();
  engine::Transform& card = frame.content();
  view.TransformSpeedUpHud_ = &card;
  view.LabelSpeedUp_ = frame.title();

  boost_widgets::BadgeIcon(engine, card, frame.At({0, SpeedUpIconY}), hud_art::ButtonOrange, hud_art::IconSpeedUp);
  view.DescriptionSpeedIn_ = &boost_widgets::Line(engine, card, "Speed In", frame.At({0, SpeedInY}), 24);
  const boost_widgets::TimeBar bar = boost_widgets::BuildTimeBar(engine, card, frame.At({0, SpeedUpBarY}));
  view.ImageProcessTime_ = bar.fill;
  view.TextProcessTime_ = bar.text;
  view.DescriptionAddSeconds_ = &boost_widgets::Line(engine, card, "Add Seconds", frame.At({0, AddSecondsY}), 21);

  const boost_widgets::PriceButton free =
      boost_widgets::BuildPriceButton(engine, card, "Free", dialog_art::ButtonGreen, boosts_art::Video,
                                      frame.At({-SpeedUpDialogButtonX, SpeedUpDialogButtonsY}));
  // Bound to the view because the manager does not exist yet; the view looks it up at each press.
  free.button->onClick.Add<&UISpeedUpManager::FreeSpeedUp>(&view);
  view.LabelFree_ = free.label;
  const boost_widgets::PriceButton diamonds =
      boost_widgets::BuildPriceButton(engine, card, "Diamonds", dialog_art::ButtonBlue, hud_art::Diamond,
                                      frame.At({SpeedUpDialogButtonX, SpeedUpDialogButtonsY}));
  diamonds.button->onClick.Add<&UISpeedUpManager::BuySpeedUpDiamonds>(&view);
  view.TextDiamonds_ = diamonds.label;

  frame.onRefreshLanguage.Add<&UISpeedUpManager::RefreshLanguage>(&view);
  frame.onCloseRequested.Add<&UISpeedUpManager::Close>(&view);
  // Made last: the manager keeps pointers to the finished frame and view, so both must live as
  // long as it does.
  return managers.AddComponent<SpeedUpManager>(frame, view);
}

void BuildSpeedUpHub(engine::Engine& engine, UIGameManager& hud) {
  HudPanelButton& button = hud.panel_buttons[HudPanelIndex(HudPanel::SpeedUp)];
  // Without a speed-up button there is nothing to hang the countdown on, so none is built.
  if (button.button == nullptr) return;
  const Vec2 at{hud_layout::SpeedUpButtonX, hud_layout::BottomButtonY + hud_layout::BottomCaptionOffset};
  // The button may lack a caption; null is passed then.
  const boost_widgets::Countdown countdown =
      boost_widgets::BuildCountdown(engine, button.button->transform(), "Speed Up Timer", at,
                                    button.label != nullptr ? &button.label->transform() : nullptr);
  countdown.root->AddComponent<UISpeedUpHub>(countdown.parts);
}
