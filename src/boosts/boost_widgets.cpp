/*
 * Assembles small composite pieces for the boosts' panels and the HUD from the shared picture,
 * label and button helpers. Each builder hangs its parts under the given parent, yet places the
 * nested ones by screen points too, so offsets are added to the same centre at each depth. The
 * builders return pointers to the parts that change later, and the caller wires them to a manager
 * or hub.
 */
#include "boosts/boost_widgets.h"

#include <utility>

#include "boosts/boosts_art.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialog_art.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"

namespace boost_widgets {
namespace {

using engine::Vec2;
using namespace hud_widgets;

constexpr Vec2 BoostBarSize{360, 34};
constexpr Vec2 PlateSize{74, 24};
constexpr float ButtonIconShare = 0.55f;  // of the button's height

}  // namespace

// The icon takes 0.66 of the face, about 69 of the default 104, and sits 2 higher than the middle.
void BadgeIcon(engine::Engine& engine, engine::Transform& parent, Vec2 centre, const char* face, const char* icon,
               float size) {
  engine::Image& badge = Picture(engine, parent, "Emblem", face, centre, {size, size});
  Picture(engine, badge.transform(), "Icon", icon, centre + Vec2{0, -2}, Vec2{size, size} * 0.66f);
}

// The box is 16 taller than the font size, so a 26 line gets 42 of height.
engine::Text& Line(engine::Engine& engine, engine::Transform& parent, std::string name, Vec2 centre, int size) {
  return Label(engine, parent, std::move(name), centre, {400, static_cast<float>(size) + 16},
               {.size = size, .weight = engine::FontWeight::Bold, .wrap_width = 400, .outline = 2});
}

// Groove, fill and text share one centre and size. The fill starts empty and stays so until the
// owner sets its amount.
TimeBar BuildTimeBar(engine::Engine& engine, engine::Transform& parent, Vec2 centre) {
  Picture(engine, parent, "Time Groove", hud_art::BarBack, centre, BoostBarSize);
  engine::Image& fill = Picture(engine, parent, "Time Left", hud_art::TimerFill, centre, BoostBarSize);
  fill.fillMethod = engine::Fill::FromLeft;
  fill.SetFillAmount(0.0f);
  engine::Text& text = Label(engine, parent, "Time Text", centre, BoostBarSize, Bold(20));
  return {.fill = &fill, .text = &text};
}

// Lays out icon and label from the button's left edge. For 300 x 84 the icon is 46.2 wide with its
// middle at -110.9, 16 in from the edge. The label then runs from -87.8 to 140, which leaves 10
// free on the right.
PriceButton BuildPriceButton(engine::Engine& engine, engine::Transform& parent, std::string name, const char* face,
                             const char* icon, Vec2 centre, Vec2 size) {
  engine::Button& button =
      dialog_widgets::SinkingButton(engine, parent, std::move(name), face, centre, size, dialog_art::ButtonBorder);
  const float iconSize = size.y * ButtonIconShare;
  const float iconX = -size.x / 2 + iconSize / 2 + 16;
  engine::Image& picture =
      Picture(engine, button.transform(), "Icon", icon, centre + Vec2{iconX, -2}, {iconSize, iconSize});
  // The icon lies over the button and must not take the tap meant for it.
  picture.raycastTarget = false;
  const float labelLeft = iconX + iconSize / 2;
  const float labelWidth = size.x / 2 - labelLeft - 10;
  engine::Text& label = Label(engine, button.transform(), "Label", centre + Vec2{labelLeft + labelWidth / 2, -2},
                              {labelWidth, size.y}, Bold(26));
  return {.button = &button, .icon = &picture, .label = &label};
}

// Only the plate is switched off, not the root, so a component put on the root stays on an active
// object and can show the plate through the returned parts.
Countdown BuildCountdown(engine::Engine& engine, engine::Transform& parent, std::string name, Vec2 centre,
                         engine::Transform* idle) {
  engine::GameObject& root = Node(engine, parent, std::move(name), centre);
  engine::Image& plate = Picture(engine, root.transform(), "Plate", boosts_art::TimerPill, centre, PlateSize);
  plate.raycastTarget = false;
  engine::Text& text = Label(engine, plate.transform(), "Time", centre + Vec2{0, 1}, PlateSize, Bold(15, 1));
  plate.gameObject().SetActive(false);
  return {.root = &root,
          .parts = {.TransformTimeProcess_ = &plate.transform(), .TransformIdle_ = idle, .TextProcessTimeOnHud_ = &text}};
}

}  // namespace boost_widgets
