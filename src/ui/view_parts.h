#pragma once
// Setters for the optional parts of a view: a view built without one of its parts (a panel of
// another layout, a test's bare object) still updates the parts it has.

#include <string_view>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/vec2.h"
#include "ui/hud_screen.h"

namespace view_parts {

inline void SetText(engine::Text* label, std::string_view text) {
  if (label != nullptr) label->SetText(text);
}

inline void SetFill(engine::Image* bar, float fill) {
  if (bar != nullptr) bar->SetFillAmount(fill);
}

inline void SetShown(engine::GameObject* part, bool shown) {
  if (part != nullptr) part->SetActive(shown);
}

inline void SetShown(engine::Transform* part, bool shown) {
  if (part != nullptr) part->gameObject().SetActive(shown);
}

inline void SetShown(engine::Text* part, bool shown) {
  if (part != nullptr) part->gameObject().SetActive(shown);
}

// The world point under a HUD element, where flights to it aim; the origin without the element.
inline engine::Vec2 WorldOf(const engine::Component* element) {
  return element != nullptr ? HudWorldOfScreen(element->transform().position()) : engine::Vec2{};
}

}  // namespace view_parts
