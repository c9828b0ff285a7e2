/*
 * Assembles the diamond shop from a dialog frame, one pack row and a countdown label, and wires
 * the pieces together. BuildPackRow makes the plate with its row component and fills in the row's
 * references; BuildDiamondDialog does the same for the view, then creates the manager over frame
 * and view. The texts set later by the row and the view reach the labels through these pointers.
 */
#include "diamonds/diamond_builder.h"

#include "diamonds/diamond_item_view.h"
#include "diamonds/diamond_manager.h"
#include "diamonds/diamond_pack_data.h"
#include "diamonds/ui_diamond_manager.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"

namespace {

using engine::Vec2;
using namespace hud_widgets;

// The card, and the pack's pieces from the top down (offsets from the card's centre, y down).
constexpr Vec2 DiamondCard{420, 560};
// Measured about its centre, the plate spans y from -175 to 155, so the countdown at 210 lies
// below it. The badge spans x from 49 to 159 and sticks out 19 past the plate's right edge at 140.
constexpr float PackY = -10;
constexpr Vec2 PackSize{280, 330};
constexpr float DiamondPictureY = -100;
constexpr float DiamondPictureSize = 120;
constexpr float ValueY = 0;
constexpr Vec2 DiamondBadgeOffset{104, -150};
constexpr Vec2 DiamondBadgeSize{110, 44};
constexpr float BuyY = 100;
constexpr Vec2 BuyButton{220, 66};
constexpr float DiamondNextTimeY = 210;

constexpr engine::Color DiamondBlue{150, 230, 255, 255};

// The pieces are children of the plate, yet their offsets are taken from the card through
// frame.At. When PackY changes, the other Y offsets need the same change to keep the layout.
DiamondItemView& BuildPackRow(engine::Engine& engine, DialogFrame& frame, const DiamondPackData& pack) {
  engine::Image& plate = Panel(engine, frame.content(), "Free Pack", dialog_art::Row, frame.At({0, PackY}), PackSize,
                               dialog_art::RowBorder);
  auto& row = plate.gameObject().AddComponent<DiamondItemView>(pack);
  engine::Transform& root = plate.transform();
  Picture(engine, root, "Diamond", hud_art::Diamond, frame.At({0, DiamondPictureY}),
          {DiamondPictureSize, DiamondPictureSize});
  row.TextValue_ = &Label(engine, root, "Value", frame.At({0, ValueY}), {200, 56}, Bold(44), DiamondBlue);

  engine::Button& buy = dialog_widgets::SinkingButton(engine, root, "Buy", dialog_art::ButtonGreen, frame.At({0, BuyY}),
                                                      BuyButton, dialog_art::ButtonBorder);
  // A tap goes to DoBuy even while the row is locked, since the row itself decides how to answer.
  buy.onClick.Add<&DiamondItemView::DoBuy>(&row);
  row.Button_ = &buy;
  // The caption sits 2 above the button's centre.
  row.TextPrices_ = &Label(engine, buy.transform(), "Price", frame.At({0, BuyY - 2}), BuyButton, Bold(30));

  engine::Image& badge = Panel(engine, root, "Badge", dialog_art::ButtonOrange, frame.At(DiamondBadgeOffset),
                               DiamondBadgeSize, dialog_art::ButtonBorder);
  // The badge is only a picture, so it must not catch pointer input.
  badge.raycastTarget = false;
  row.TextSalePercents_ =
      &Label(engine, badge.transform(), "Text", frame.At(DiamondBadgeOffset + Vec2{0, -1}), DiamondBadgeSize, Bold(20));
  row.TransformSale_ = &badge.transform();
  return row;
}

}  // namespace

DiamondManager& BuildDiamondDialog(engine::Engine& engine, engine::GameObject& managers, const DiamondPackData& freePack) {
  DialogFrame& frame = BuildDialogFrame(
      engine, {.name = "Diamond Shop", .size = DiamondCard, .title = &ApplicationLanguage::Text_label_diamond_shop});
  auto& view = frame.gameObject().AddComponent<UIDiamondManager>();
  view.TransformHud_ = &frame.content();
  view.LabelDiamondShop_ = frame.title();
  view.ItemViewFree_ = &BuildPackRow(engine, frame, freePack);
  view.TextNextTimeViewFree_ =
      &Label(engine, frame.content(), "Next Time", frame.At({0, DiamondNextTimeY}), {300, 44}, Bold(28));

  frame.onRefreshLanguage.Add<&UIDiamondManager::RefreshLanguage>(&view);
  frame.onCloseRequested.Add<&UIDiamondManager::Close>(&view);
  // Comes last because the manager's Awake and Start work through the view, whose references have
  // to be set by then.
  return managers.AddComponent<DiamondManager>(frame, view);
}
