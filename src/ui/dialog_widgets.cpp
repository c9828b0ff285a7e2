/*
 * Builds a pressable button on one new node: a ButtonController, a drop shadow, a face image and
 * the engine Button, which is returned for the caller to wire up.
 */
#include "ui/dialog_widgets.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_shadow.h"
#include "engine/ui/image.h"
#include "ui/button_controller.h"
#include "ui/hud_widgets.h"

namespace dialog_widgets {

engine::Button& SinkingButton(engine::Engine& engine, engine::Transform& parent, std::string name, const char* art,
                              engine::Vec2 centre, engine::Vec2 size, int sliceBorder) {
  engine::GameObject& object = hud_widgets::Node(engine, parent, std::move(name), centre);
  // Added before the shadow because its shadowValue gives the shadow's vertical offset.
  auto& controller = object.AddComponent<ButtonController>();
  // The shadow first: it is drawn before the face.
  object.AddComponent<engine::DropShadow>().effectDistance = {0.0f, static_cast<float>(controller.shadowValue)};
  auto& face = object.AddComponent<engine::Image>();
  // Null art leaves the face's art unset.
  if (art != nullptr) face.art.Set(art);
  face.size = size;
  face.sliceBorder = sliceBorder;
  return object.AddComponent<engine::Button>();
}

}  // namespace dialog_widgets
