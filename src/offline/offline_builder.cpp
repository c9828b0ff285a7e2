/*
 * Assembles the offline earnings panel from widgets and wires its buttons to the view and the
 * manager. Widgets are placed by offsets from the card's centre, and those that change later are
 * stored in the view. The view is filled first, then the manager is created with it, and only then
 * are the collect button and the close request connected, since both call the manager. The two
 * offers go through the view instead.
 */
#include "offline/offline_builder.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "offline/offline_manager.h"
#include "offline/ui_offline_manager.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"
#include "ui/panel_widgets.h"

namespace {

using engine::Vec2;
using namespace hud_widgets;
using namespace panel_widgets;

// The card and its lines, offsets from its centre (y down).
constexpr Vec2 OfflineCard{460, 700};
// Negative values lie above the card's centre; with a height of 700 the card runs from -350 to
// 350.
constexpr float EarnedY = -200;
constexpr float OfflineIconY = -120;
constexpr float OfflineIconSize = 92;
constexpr float RevenueY = -40;
constexpr float TimeY = 10;
constexpr Vec2 OfferButton{196, 150};
// The offers sit at -104 and 104. Being 196 wide, each reaches from 6 to 202 on its side, which
// leaves 12 between them and 28 to the card's edge at 230.
constexpr float OfferX = 104;
constexpr float OfferY = 130;
// The collect button spans 240 to 300, clear of the offers, which end at 130 + 75 = 205.
constexpr float CollectY = 270;
constexpr Vec2 CollectButton{240, 60};

// One offer: a big button with what it gives and how, and what it costs at its foot.
struct Offer {
  engine::Button* button;
  engine::Text* amount;
  engine::Text* description;
};

// Makes one offer button at x and puts its two texts under the button's own transform. Their
// positions are still given in the frame's coordinates, which is why centre is added to each
// offset.
Offer OfferButtonAt(engine::Engine& engine, DialogFrame& frame, const char* name, const char* art, float x) {
  const Vec2 centre = frame.At({x, OfferY});
  engine::Button& button =
      dialog_widgets::SinkingButton(engine, frame.content(), name, art, centre, OfferButton, dialog_art::ButtonBorder);
  engine::Transform& face = button.transform();
  engine::Text& description =
      Label(engine, face, "Description", centre + Vec2{0, -44}, {OfferButton.x - 16, 50},
            {.size = 20, .weight = engine::FontWeight::Bold, .wrap_width = static_cast<int>(OfferButton.x) - 20, .outline = 2});
  engine::Text& amount = Label(engine, face, "Amount", centre + Vec2{0, 6}, {OfferButton.x - 16, 40}, Bold(28), Gold);
  return {&button, &amount, &description};
}

}  // namespace

OfflineManager& BuildOfflinePanel(engine::Engine& engine, engine::GameObject& managers, const OfflineData& data) {
  DialogFrame& frame = BuildDialogFrame(
      engine,
      {.name = "Offline Earnings", .size = OfflineCard, .title = &ApplicationLanguage::Text_label_offline_earning});
  auto& view = frame.gameObject().AddComponent<UIOfflineManager>();
  engine::Transform& card = frame.content();
  view.TransformBonusHud_ = &card;
  view.LabelOfflineEarning_ = frame.title();
  view.LabelEarned_ = &Label(engine, card, "Earned", frame.At({0, EarnedY}), {400, 34}, Bold(22), Caption);
  // The halo and the icon are decoration, so both are taken out of hit testing for taps.
  Picture(engine, card, "Halo", hud_art::Glow, frame.At({0, OfflineIconY}),
          {OfflineIconSize * 2.2f, OfflineIconSize * 2.2f}, Halo)
      .raycastTarget = false;
  view.IconReward_ = &Picture(engine, card, "Reward Icon", hud_art::Coin, frame.At({0, OfflineIconY}),
                              {OfflineIconSize, OfflineIconSize});
  view.IconReward_->raycastTarget = false;
  view.TextRevenue_ = &Label(engine, card, "Revenue", frame.At({0, RevenueY}), {400, 56}, Bold(44, 3), Gold);
  view.DescriptionTimeGoAway_ = &Label(engine, card, "Time Away", frame.At({0, TimeY}), {400, 30}, Bold(19), Caption);

  const Offer video = OfferButtonAt(engine, frame, "Watch Video", dialog_art::ButtonGreen, -OfferX);
  view.WatchAds_ = video.button;
  view.GroupWatchAds_ = &video.button->gameObject().AddComponent<engine::CanvasGroup>();
  view.TextRevenueWatchAds_ = video.amount;
  view.DescriptionGetRevenueFromAds_ = video.description;
  video.button->onClick.Add<&UIOfflineManager::WatchAdsForX2>(&view);

  const Offer diamonds = OfferButtonAt(engine, frame, "Use Diamonds", dialog_art::ButtonOrange, OfferX);
  view.TextRevenueBuyDiamond_ = diamonds.amount;
  view.DescriptionGetRevenueFromDiamonds_ = diamonds.description;
  // Its y of 176 keeps the price inside the button, which spans 55 to 205, and near the foot.
  view.LabelDiamondLost_ = &Amount(engine, diamonds.button->transform(), "Price", hud_art::Diamond,
                                   frame.At({OfferX + 10, OfferY + 46}), {64, 30}, 22);
  diamonds.button->onClick.Add<&UIOfflineManager::InteractUseDiamonds>(&view);

  // Filled in by CaptionedButton through its last argument, then dereferenced for the localised
  // caption.
  engine::Text* collect = nullptr;
  auto& manager = managers.AddComponent<OfflineManager>(frame, view, data);
  engine::Button& plain = panel_widgets::CaptionedButton(engine, card, "Collect", dialog_art::ButtonBlue,
                                                         frame.At({0, CollectY}), CollectButton, collect);
  frame.Localise(*collect, ApplicationLanguage::Text_label_claim);
  plain.onClick.Add<&OfflineManager::DisableOfflineManager>(&manager);
  frame.onRefreshLanguage.Add<&UIOfflineManager::RefreshLanguage>(&view);
  // A close request runs the same method as the collect button, so dismissing the panel also pays
  // the plain amount.
  frame.onCloseRequested.Add<&OfflineManager::DisableOfflineManager>(&manager);
  return manager;
}
