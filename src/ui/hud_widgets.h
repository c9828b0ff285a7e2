#pragma once
// The small builders the HUD builder makes its screen-space pieces with. Positions and sizes are
// logical pixels of the screen (a position is the element's centre), whatever the parent.

#include <string>

#include "engine/render/draw_types.h"
#include "engine/render/text_style.h"
#include "engine/vec2.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace hud_widgets {

// An empty object under parent, centred at `centre`.
engine::GameObject& Node(engine::Engine& engine, engine::Transform& parent, std::string name, engine::Vec2 centre);
// An invisible area that keeps presses from reaching what lies below (the board).
void PressBlocker(engine::Engine& engine, engine::Transform& parent, std::string name, engine::Vec2 centre,
                  engine::Vec2 size);
// A picture of registered art (none: a plain rectangle of the colour).
engine::Image& Picture(engine::Engine& engine, engine::Transform& parent, std::string name, const char* art,
                       engine::Vec2 centre, engine::Vec2 size, engine::Color color = engine::kWhite);
// A 9-sliced picture that keeps `border` texels at each edge.
engine::Image& Panel(engine::Engine& engine, engine::Transform& parent, std::string name, const char* art,
                     engine::Vec2 centre, engine::Vec2 size, int border);
// A text line (or a wrapped block, with a wrap width in the style).
engine::Text& Label(engine::Engine& engine, engine::Transform& parent, std::string name, engine::Vec2 centre,
                    engine::Vec2 size, const engine::TextStyle& style, engine::Color color = engine::kWhite);
// A bold outlined style of `size` pixels.
engine::TextStyle Bold(int size, int outline = 2);

}  // namespace hud_widgets
