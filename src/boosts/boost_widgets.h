#pragma once
// The pieces the boosts' panels are built of, beside the HUD's and the dialogs' (hud_widgets.h,
// dialog_widgets.h): positions are screen points of the piece's centre, whatever the parent.

#include <string>

#include "boosts/boost_hub.h"
#include "engine/vec2.h"

namespace engine {
class Button;
class Engine;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace boost_widgets {

// A round face of art with an icon on it: a panel's emblem.
void BadgeIcon(engine::Engine& engine, engine::Transform& parent, engine::Vec2 centre, const char* face,
               const char* icon, float size = 104);

// A bold line of text across a card, 400 wide.
engine::Text& Line(engine::Engine& engine, engine::Transform& parent, std::string name, engine::Vec2 centre, int size);

// A bar of the time left, with the time written over it.
struct TimeBar {
  engine::Image* fill = nullptr;  // filled from the left
  engine::Text* text = nullptr;
};
TimeBar BuildTimeBar(engine::Engine& engine, engine::Transform& parent, engine::Vec2 centre);

// A wide button with an icon on its left and a label on its right (a price, "Free").
struct PriceButton {
  engine::Button* button = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* label = nullptr;
};
PriceButton BuildPriceButton(engine::Engine& engine, engine::Transform& parent, std::string name, const char* face,
                             const char* icon, engine::Vec2 centre, engine::Vec2 size = {190, 84});

// A HUD countdown: a plate with the time at centre, hidden, under an object of its own named name
// (under parent) that stays active, for the marker to sit on. idle: what the countdown replaces while
// the boost runs (may be missing).
struct Countdown {
  engine::GameObject* root = nullptr;
  BoostHubParts parts;
};
Countdown BuildCountdown(engine::Engine& engine, engine::Transform& parent, std::string name, engine::Vec2 centre,
                         engine::Transform* idle);

}  // namespace boost_widgets
