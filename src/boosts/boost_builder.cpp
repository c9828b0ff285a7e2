/*
 * Lays out the booster card from the table's size and wires it up. The height follows from the
 * number of rows, the frame is built at that height, and the rows are then placed downward from
 * its top edge, with y growing down and 0 at the card's centre. Each row's component keeps a
 * pointer to its record in the table, while the manager collects the rows so that it can refresh
 * them together. The frame's language and close events are bound last, to the finished manager.
 */
#include "boosts/boost_builder.h"

#include "boosts/boost_data.h"
#include "boosts/boost_manager.h"
#include "boosts/boost_property.h"
#include "boosts/boost_widgets.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"
#include "ui/panel_widgets.h"

namespace {

using engine::Vec2;
using namespace hud_widgets;

// The card: a line under the title, then the rows (from the card's top edge down).
constexpr float CardWidth = 480;
constexpr float DescriptionFromTop = 68;
// Measured to the centre of the first row, not to its upper edge.
constexpr float FirstRowFromTop = 150;
constexpr float BoostRowStep = 96;
constexpr float BottomMargin = 36;  // under the last row
constexpr Vec2 BoostRowSize{440, 86};
// Across the 440 wide row, centred on 0, the icon spans -205 to -147, the text -141 to 69 and the
// button 92 to 208. Widening one of them means moving its neighbours.
constexpr float BoostIconX = -176;
constexpr float BoostIconSize = 58;
constexpr float TextX = -36;  // the centre of the row's two lines
constexpr float BoostTextWidth = 210;
constexpr float BuyX = 150;
constexpr Vec2 BuySize{116, 62};

// Four rows give 150 + 3 * 96 + 43 + 36 = 517. An empty table gets the height of a single row,
// 229, instead of a negative step.
float CardHeight(int rows) {
  return FirstRowFromTop + BoostRowStep * static_cast<float>(rows > 0 ? rows - 1 : 0) + BoostRowSize.y / 2 +
         BottomMargin;
}

engine::TextStyle RowStyle(int size) {
  return {
      .size = size, .weight = engine::FontWeight::Bold, .wrap_width = static_cast<int>(BoostTextWidth), .outline = 2};
}

BoostProperty& Row(engine::Engine& engine, DialogFrame& frame, const BoostData::BoostProperty& record, float y) {
  engine::Image& plate = Panel(engine, frame.content(), "Time Jump", dialog_art::Row, frame.At({0, y}), BoostRowSize,
                               dialog_art::RowBorder);
  engine::Transform& row = plate.transform();
  auto& property = plate.gameObject().AddComponent<BoostProperty>();
  property.icon = &Picture(engine, row, "Icon", nullptr, frame.At({BoostIconX, y}), {BoostIconSize, BoostIconSize});
  property.description_jump_time = &Label(engine, row, "Jump", frame.At({TextX, y - 16}), {BoostTextWidth, 40},
                                          RowStyle(17), panel_widgets::Caption);
  property.description_value_coins =
      &Label(engine, row, "Coins", frame.At({TextX, y + 20}), {BoostTextWidth, 30}, RowStyle(21), panel_widgets::Gold);
  const boost_widgets::PriceButton buy = boost_widgets::BuildPriceButton(
      engine, row, "Buy", dialog_art::ButtonBlue, hud_art::Diamond, frame.At({BuyX, y}), BuySize);
  buy.button->onClick.Add<&BoostProperty::InteractBuy>(&property);
  property.button_buy = buy.button;
  property.label_price_buy = buy.label;
  // Comes after the widgets are assigned, because Init writes the icon, price and caption into
  // them and skips those still null.
  property.Init(record);
  return property;
}

}  // namespace

BoostManager& BuildBoostDialog(engine::Engine& engine, engine::GameObject& managers, const BoostData& jumps) {
  const float height = CardHeight(jumps.GetSize());
  DialogFrame& frame = BuildDialogFrame(
      engine, {.name = "Booster", .size = {CardWidth, height}, .title = &ApplicationLanguage::Text_label_booster});
  auto& manager = managers.AddComponent<BoostManager>(frame);
  manager.transform_hub = &frame.content();
  manager.transform_grid_content = &frame.content();
  // For a height of 517 the top is -258.5, so the first row is centred at -108.5 and the second at
  // -12.5.
  const float top = -height / 2;
  frame.Localise(boost_widgets::Line(engine, frame.content(), "Time Jump", frame.At({0, top + DescriptionFromTop}), 19),
                 ApplicationLanguage::Text_description_time_jump);
  for (int index = 0; index < jumps.GetSize(); ++index) {
    const float y = top + FirstRowFromTop + BoostRowStep * static_cast<float>(index);
    // The rows are added in table order, and each one refers to its record inside jumps, so the
    // table must not be changed or moved afterwards.
    manager.boost_properties.push_back(&Row(engine, frame, jumps.GetBoost(index), y));
  }
  frame.onRefreshLanguage.Add<&BoostManager::RefreshLanguage>(&manager);
  frame.onCloseRequested.Add<&BoostManager::InteractClose>(&manager);
  return manager;
}
