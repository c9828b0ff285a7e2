/*
 * Builds single screen-space UI elements. The component builders all go through Node, which
 * creates a named child and places it, then add one component and fill in its fields. Panel reuses
 * Picture and only adds the slice border, so a change to Picture reaches both. Apart from
 * PressBlocker, the builders return a reference to what they made, for the caller to adjust
 * further.
 */
#include "ui/hud_widgets.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace hud_widgets {

engine::GameObject& Node(engine::Engine& engine, engine::Transform& parent, std::string name, engine::Vec2 centre) {
  engine::GameObject& object = engine::CreateObject(engine, std::move(name), &parent);
  // The centre is a screen point even under a parent that has itself been moved, so callers pass
  // absolute positions and never offsets from the parent.
  object.transform().SetPosition(centre);
  return object;
}

void PressBlocker(engine::Engine& engine, engine::Transform& parent, std::string name, engine::Vec2 centre,
                  engine::Vec2 size) {
  auto& area = Node(engine, parent, std::move(name), centre).AddComponent<engine::UIRect>();
  area.size = size;
  // A bare UIRect has no picture or text to draw; this flag is what makes it catch presses.
  area.raycastTarget = true;
}

engine::Image& Picture(engine::Engine& engine, engine::Transform& parent, std::string name, const char* art,
                       engine::Vec2 centre, engine::Vec2 size, engine::Color color) {
  auto& image = Node(engine, parent, std::move(name), centre).AddComponent<engine::Image>();
  if (art != nullptr) image.art.Set(art);
  image.size = size;
  image.color = color;
  return image;
}

engine::Image& Panel(engine::Engine& engine, engine::Transform& parent, std::string name, const char* art,
                     engine::Vec2 centre, engine::Vec2 size, int border) {
  // No colour is passed, so a panel gets Picture's default white.
  engine::Image& image = Picture(engine, parent, std::move(name), art, centre, size);
  image.sliceBorder = border;
  return image;
}

engine::Text& Label(engine::Engine& engine, engine::Transform& parent, std::string name, engine::Vec2 centre,
                    engine::Vec2 size, const engine::TextStyle& style, engine::Color color) {
  auto& text = Node(engine, parent, std::move(name), centre).AddComponent<engine::Text>();
  text.size = size;
  text.SetStyle(style);
  text.color = color;
  return text;
}

engine::TextStyle Bold(int size, int outline) {
  return {.size = size, .weight = engine::FontWeight::Bold, .wrap_width = 0, .align = engine::TextAlign::Centre,
          .outline = outline};
}

}  // namespace hud_widgets
