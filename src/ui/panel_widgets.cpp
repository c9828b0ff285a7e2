/*
 * Puts together larger panel pieces from the HUD's and the dialog's builders: a captioned button,
 * an amount with its icon, and a gauge. Each makes a root object and hangs its parts below it,
 * with every part's centre worked out as a screen point from the piece's own centre. Parts the
 * caller has to change later come back as the return value or through an output parameter.
 */
#include "ui/panel_widgets.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialog_art.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"

namespace panel_widgets {

using engine::Vec2;

namespace {

constexpr float CaptionWidth = 110;
constexpr float GaugeHeight = 22;
constexpr float GaugeGap = 12;

}  // namespace

engine::TextStyle LeftStyle(int size) {
  return {.size = size, .weight = engine::FontWeight::Bold, .align = engine::TextAlign::Left, .outline = 2};
}

engine::Button& CaptionedButton(engine::Engine& engine, engine::Transform& parent, const char* name, const char* art,
                                Vec2 centre, Vec2 size, engine::Text*& label, const char* icon, int textSize) {
  engine::Button& button =
      dialog_widgets::SinkingButton(engine, parent, name, art, centre, size, dialog_art::ButtonBorder);
  // The label gives way to the icon by half its width. A 200 by 60 button has a 36 pixel icon
  // centred 66 left of the middle, and a label 148 wide moved 18 to the right; without an icon the
  // label is 184 wide and centred.
  const float iconSize = size.y * 0.6f;
  const float textShift = icon != nullptr ? iconSize * 0.5f : 0.0f;
  if (icon != nullptr) {
    // The icon takes no presses itself, so it does not stand between the player and the button.
    hud_widgets::Picture(engine, button.transform(), "Icon", icon, centre + Vec2{-size.x / 2 + iconSize * 0.5f + 16, -2},
                         {iconSize, iconSize})
        .raycastTarget = false;
  }
  label = &hud_widgets::Label(engine, button.transform(), "Label", centre + Vec2{textShift, -2},
                              {size.x - 2 * textShift - 16, size.y}, hud_widgets::Bold(textSize));
  return button;
}

engine::Text& Amount(engine::Engine& engine, engine::Transform& parent, const char* name, const char* icon, Vec2 centre,
                     Vec2 box, int textSize, engine::Image** iconOut) {
  engine::GameObject& root = hud_widgets::Node(engine, parent, name, centre);
  const float iconSize = box.y;
  const float left = centre.x - box.x / 2;
  engine::Image& picture =
      hud_widgets::Picture(engine, root.transform(), "Icon", icon, {left + iconSize / 2, centre.y}, {iconSize, iconSize});
  picture.raycastTarget = false;
  if (iconOut != nullptr) *iconOut = &picture;
  // The text gets what the icon and an 8 pixel gap leave. In a 120 by 30 box it is 82 wide and
  // ends at the box's right edge. A box must be wider than its height plus 8.
  const float textWidth = box.x - iconSize - 8;
  return hud_widgets::Label(engine, root.transform(), "Value", {left + iconSize + 8 + textWidth / 2, centre.y},
                            {textWidth, box.y}, LeftStyle(textSize));
}

engine::Image& Gauge(engine::Engine& engine, engine::Transform& parent, const char* name, Vec2 centre, float width,
                     engine::Text*& caption) {
  engine::GameObject& root = hud_widgets::Node(engine, parent, name, centre);
  const float left = centre.x - width / 2;
  caption = &hud_widgets::Label(engine, root.transform(), "Caption", {left + CaptionWidth / 2, centre.y},
                                {CaptionWidth, GaugeHeight + 8}, LeftStyle(18));
  // The bar takes the rest of the width: a gauge 300 wide has a caption of 110, a gap of 12 and a
  // bar of 178. A width of 122 or less would leave no bar.
  const float barWidth = width - CaptionWidth - GaugeGap;
  const Vec2 bar{left + CaptionWidth + GaugeGap + barWidth / 2, centre.y};
  // Made before the fill, which has the same place and size and must be drawn over it.
  hud_widgets::Picture(engine, root.transform(), "Groove", hud_art::BarBack, bar, {barWidth, GaugeHeight});
  engine::Image& fill = hud_widgets::Picture(engine, root.transform(), "Fill", hud_art::BarFill, bar, {barWidth, GaugeHeight});
  fill.fillMethod = engine::Fill::FromLeft;
  fill.SetFillAmount(0.0f);
  return fill;
}

}  // namespace panel_widgets
