#pragma once
// Builders of the pieces the reward panels and the shop are made of, on top of the dialog's and the
// HUD's (dialog_widgets.h, hud_widgets.h): positions are screen points of the piece's centre.

#include "engine/render/draw_types.h"
#include "engine/render/text_style.h"
#include "engine/vec2.h"

namespace engine {
class Button;
class Engine;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace panel_widgets {

// The panels' colours: amounts to be won, plain captions, titles over a list, quieter notes, the
// glow behind a prize.
inline constexpr engine::Color Gold{255, 220, 90, 255};
inline constexpr engine::Color Caption{236, 242, 255, 255};
inline constexpr engine::Color Heading{255, 224, 120, 255};
inline constexpr engine::Color Quiet{170, 184, 220, 255};
inline constexpr engine::Color Halo{255, 236, 150, 255};

// A wide sinking button of dialog art with a label over it (the label is returned in label) and,
// when icon is given, an icon at its left end.
engine::Button& CaptionedButton(engine::Engine& engine, engine::Transform& parent, const char* name, const char* art,
                                engine::Vec2 centre, engine::Vec2 size, engine::Text*& label, const char* icon = nullptr,
                                int textSize = 24);

// An amount with its currency icon before it: the icon at the left of the box (returned in iconOut
// when given), the text beside it.
engine::Text& Amount(engine::Engine& engine, engine::Transform& parent, const char* name, const char* icon,
                     engine::Vec2 centre, engine::Vec2 box, int textSize = 26, engine::Image** iconOut = nullptr);

// A gauge: its caption on the left (returned in caption), a groove and a fill from the left; the
// fill is returned, empty.
engine::Image& Gauge(engine::Engine& engine, engine::Transform& parent, const char* name, engine::Vec2 centre,
                     float width, engine::Text*& caption);

// A left-aligned text line of a panel.
engine::TextStyle LeftStyle(int size);

}  // namespace panel_widgets
