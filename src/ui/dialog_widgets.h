#pragma once
// Builders of the pieces a dialog's content is made of, beside the HUD's (hud_widgets.h): positions
// are screen points of the piece's centre, whatever the parent, as there.

#include <string>

#include "engine/vec2.h"

namespace engine {
class Button;
class Engine;
class Transform;
}  // namespace engine

namespace dialog_widgets {

// A button of registered art (9-sliced when sliceBorder > 0; none: a plain white rectangle) with a drop shadow, that sinks while it
// is pressed (ButtonController). Build its icon and label as children of its transform: they sink
// with it.
engine::Button& SinkingButton(engine::Engine& engine, engine::Transform& parent, std::string name, const char* art,
                              engine::Vec2 centre, engine::Vec2 size, int sliceBorder = 0);

}  // namespace dialog_widgets
