/*
 * Builds one equipment row as a tree of objects: plate, framed picture, two texts and the upgrade
 * button with its currency and price. The pieces that change are handed to the row's
 * UIEquipmentView, which fills them in later. RowPrefab gives out the building function itself, so
 * nothing is created until it is called.
 */
#include "equipment/equipment_row_builder.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "equipment/equipment_art.h"
#include "equipment/ui_equipment_view.h"
#include "ui/dialog_art.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_widgets.h"

namespace equipment_row {
namespace {

using engine::Vec2;
using namespace hud_widgets;

// Offsets from the row's centre, y down.
constexpr Vec2 IconAt{-162, 0};
// Around x -162 the frame spans -201 to -123, which leaves 9 pixels to the plate's edge at -210
// and 9 to the texts at -114.
constexpr float IconFrameSize = 78;
constexpr float EquipmentIconSize = 56;
constexpr float EquipmentTextLeft = -114;  // the texts' left edge
constexpr float EquipmentTextWidth =
    188;  // ends 6 pixels short of the button (ButtonAt, ButtonSize), wrapping before it
// The description's box, 48 high, spans y -38 to 10 and the level's, 26 high, 13 to 39, so they
// stay clear of each other within the plate's 50 either way.
constexpr float EquipmentDescriptionY = -14;
constexpr float EquipmentLevelY = 26;
constexpr Vec2 ButtonAt{142, 0};
constexpr Vec2 EquipmentButtonSize{124, 66};
// Measured from the row's centre although the icon is a child of the button. The button spans x 80
// to 204, and both the icon (89 to 119) and the price (116 to 192) lie inside it.
constexpr Vec2 CurrencyAt{104, -2};
constexpr float CurrencySize = 30;
constexpr Vec2 PriceAt{154, -2};

constexpr engine::Color Description{236, 242, 255, 255};
constexpr engine::Color Level{255, 220, 90, 255};

engine::TextStyle LeftText(int size, int wrap) {
  return {.size = size, .weight = engine::FontWeight::Bold, .wrap_width = wrap, .align = engine::TextAlign::Left,
          .outline = 2};
}

engine::GameObject& BuildRow(engine::Engine& engine, engine::Transform* parent) {
  engine::GameObject& root = engine::CreateObject(engine, "Equipment Row", parent);
  // The root sits at the origin while the pieces are placed, so the offsets above serve directly
  // as their positions.
  root.transform().SetPosition({});
  engine::Transform& row = root.transform();
  auto& view = root.AddComponent<UIEquipmentView>();
  Panel(engine, row, "Plate", dialog_art::Row, {}, RowSize, dialog_art::RowBorder);
  Picture(engine, row, "Icon Frame", equipment_art::IconFrame, IconAt, {IconFrameSize, IconFrameSize});
  // Starts clear and without art; the view turns it white once it knows the picture.
  view.icon_equipment =
      &Picture(engine, row, "Icon", nullptr, IconAt, {EquipmentIconSize, EquipmentIconSize}, engine::kTransparent);
  // Labels are placed by their centre, so the left edge is turned into one: -114 + 188 / 2 = -20.
  const float textX = EquipmentTextLeft + EquipmentTextWidth / 2;
  view.description_equipment =
      &Label(engine, row, "Description", {textX, EquipmentDescriptionY}, {EquipmentTextWidth, 48},
             LeftText(16, static_cast<int>(EquipmentTextWidth)), Description);
  view.level_equipment =
      &Label(engine, row, "Level", {textX, EquipmentLevelY}, {EquipmentTextWidth, 26}, LeftText(18, 0), Level);

  engine::Button& button = dialog_widgets::SinkingButton(engine, row, "Upgrade", dialog_art::ButtonGreen, ButtonAt,
                                                         EquipmentButtonSize, dialog_art::ButtonBorder);
  button.onClick.Add<&UIEquipmentView::InteractUpgrade>(&view);
  view.interact_upgrade = &button;
  view.icon_currency = &Picture(engine, button.transform(), "Currency", nullptr, CurrencyAt, {CurrencySize, CurrencySize},
                                engine::kTransparent);
  // Keeps the icon out of pointer hits, so that it does not take taps meant for the button under
  // it.
  view.icon_currency->raycastTarget = false;
  view.price_upgrade_equipment = &Label(engine, button.transform(), "Price", PriceAt, {76, 40}, Bold(20));
  return root;
}

}  // namespace

engine::Prefab RowPrefab() { return BuildRow; }

}  // namespace equipment_row
